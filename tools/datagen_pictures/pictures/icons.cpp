#include <string>
#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/pictures/placeholder.h"
namespace pictures {
void AddIcons(Catalogue& c) {
    auto keyed = [&c](const char* name, int w, int h, Rgb col) {
        c.push_back({Root::Daten, std::string("BMP\\ICON\\") + name + ".bmp",
                     [=] { return PlaceholderKeyed(w, h, col); }});
    };
    auto flat = [&c](const char* name, int w, int h, Rgb col) {
        c.push_back({Root::Daten, std::string("BMP\\ICON\\") + name + ".bmp",
                     [=] { return PlaceholderOpaque(w, h, col); }});
    };
    flat("50a", 16, 16, Bytes(40, 20, 10));
    flat("50b", 16, 16, Bytes(255, 160, 40));
    keyed("Stern", 32, 32, Bytes(255, 255, 200));
    keyed("Herz", 16, 16, Bytes(220, 30, 40));
    for (const char* k : {"Ziel-", "Feind", "Ziel", "Sammelpunkt", "Zie-l-"})
        keyed(k, 64, 64, Bytes(200, 200, 60));
    for (const char* k :
         {"Maus", "Maus_Menue", "Maus_F3", "auto_0", "auto_1", "auto_2", "auto_3", "Verkauf", "ZOOM_-",
          "ZOOM_+", "Maus_Team0", "Maus_Team1", "Maus_Team2", "Maus_Team3", "Maus_Team4"})
        keyed(k, 32, 32, Bytes(220, 220, 220));
    flat("Maus_P", 1, 1, Bytes(255, 255, 255));
    flat("Maus_F", 40, 40, Bytes(255, 255, 255));
    flat("Maus_F2", 3, 3, Bytes(255, 200, 120));
    flat("FF0000", 8, 8, Bytes(255, 0, 0));
    flat("FFFF00", 8, 8, Bytes(255, 255, 0));
    flat("00FF00", 8, 8, Bytes(0, 255, 0));
    flat("000000", 8, 8, Bytes(1, 1, 1));
    flat("0000FF", 8, 8, Bytes(0, 0, 255));
    flat("404040", 40, 40, Bytes(64, 64, 64));
    flat("00FFFF", 8, 8, Bytes(0, 255, 255));
    flat("Team1", 1, 1, Bytes(64, 64, 255));
    flat("Team2", 1, 1, Bytes(255, 64, 64));
    flat("Team3", 1, 1, Bytes(64, 255, 64));
    flat("Team4", 1, 1, Bytes(255, 255, 64));
    for (const char* k : {"24", "48", "62", "86"}) keyed(k, 8, 8, Bytes(200, 255, 200));
    flat("-", 8, 8, Bytes(200, 0, 0));
    flat("+", 8, 8, Bytes(0, 200, 0));
    flat("%", 8, 8, Bytes(255, 200, 0));
    flat("Spice", 8, 8, Bytes(255, 96, 0));
    flat("V", 8, 8, Bytes(120, 120, 120));
    flat("H", 8, 8, Bytes(120, 120, 120));
}
}  // namespace pictures
