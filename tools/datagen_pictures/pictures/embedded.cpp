#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/pictures/placeholder.h"
namespace pictures {
void AddEmbedded(Catalogue& c) {
    c.push_back({Root::Embedded, "installer_side.bmp",
                 [] { return PlaceholderKeyed(128, 256, Bytes(240, 120, 30)); }});
    c.push_back(
        {Root::Embedded, "launcher.bmp", [] { return PlaceholderKeyed(350, 410, Bytes(240, 120, 30)); }});
}
}  // namespace pictures
