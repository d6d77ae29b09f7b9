#include <string>
#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/pictures/placeholder.h"
namespace pictures {
void AddTracks(Catalogue& c) {
    for (const char* k : {"Bagger", "Sammler", "Speeder", "Quad", "Panzer", "Roboter", "Gleiter"})
        c.push_back({Root::Daten, std::string("BMP\\E\\") + k + " =.bmp",
                     [] { return PlaceholderKeyed(64, 64, Bytes(70, 50, 30)); }});
    c.push_back(
        {Root::Daten, "BMP\\E\\Trup =.bmp", [] { return PlaceholderKeyed(32, 32, Bytes(70, 50, 30)); }});
}
}  // namespace pictures
