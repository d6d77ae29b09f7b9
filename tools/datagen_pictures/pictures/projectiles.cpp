#include <string>
#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/pictures/placeholder.h"
namespace pictures {
void AddProjectiles(Catalogue& c) {
    for (const char* k : {"M_MG", "M_Kugel", "M_Laser", "M_Rakete", "M_Plasma", "M_Ionen", "M_Sammler",
                          "M_Bagger", "S_MG", "S_Kugel", "S_Laser", "S_Rakete", "S_Plasma", "S_Ionen"})
        c.push_back({Root::Daten, std::string("BMP\\M\\") + k + ".bmp",
                     [] { return PlaceholderKeyed(32, 32, Bytes(255, 220, 100)); }});
}
}  // namespace pictures
