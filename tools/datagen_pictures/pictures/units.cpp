#include <string>
#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/pictures/placeholder.h"
namespace pictures {
void AddUnits(Catalogue& c) {
    const char* big[] = {"Bagger",         "Sammler",       "MG-Speeder",      "Laser-Speeder",
                         "Ionen-Speeder",  "Kugel-Quad",    "Raketen-Quad",    "Plasma-Quad",
                         "Kugel-Panzer",   "Laser-Panzer",  "Raketen-Panzer",  "MG-Roboter",
                         "Plasma-Roboter", "Ionen-Roboter", "Raketen-Gleiter", "Plasma-Gleiter",
                         "Ionen-Gleiter"};
    for (const char* k : big)
        c.push_back({Root::Daten, std::string("BMP\\E\\") + k + ".bmp",
                     [] { return PlaceholderKeyed(64, 64, Bytes(150, 150, 140)); }});
    for (const char* k : {"Infanterie", "Panzerfaust", "Lasertrup", "Pionier"})
        c.push_back({Root::Daten, std::string("BMP\\E\\") + k + ".bmp",
                     [] { return PlaceholderKeyed(32, 32, Bytes(150, 150, 140)); }});
}
}  // namespace pictures
