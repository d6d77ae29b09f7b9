#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/pictures/placeholder.h"
namespace pictures {
void AddPanels(Catalogue& c) {
    c.push_back(
        {Root::Daten, "BMP\\Oberflaeche0.bmp", [] { return PlaceholderOpaque(768, 32, Bytes(90, 80, 70)); }});
    c.push_back({Root::Daten, "BMP\\Oberflaeche1.bmp",
                 [] { return PlaceholderOpaque(256, 768, Bytes(90, 80, 70)); }});
}
}  // namespace pictures
