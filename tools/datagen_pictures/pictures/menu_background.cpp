#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/pictures/placeholder.h"
namespace pictures {
void AddMenuBackground(Catalogue& c) {
    c.push_back({Root::Daten, "BMP\\LOGO.jpg", [] {
                     Canvas k(512, 512, {}, 1);
                     k.Fill(Ellipse({256, 180}, 200, 60), Bytes(240, 120, 30));
                     k.Fill(Rectangle(4, 255, 508, 273), Bytes(190, 186, 180));
                     return k.Opaque();
                 }});
    c.push_back(
        {Root::Daten, "BMP\\Sonne.jpg", [] { return PlaceholderKeyed(256, 256, Bytes(255, 230, 150)); }});
    c.push_back(
        {Root::Daten, "BMP\\text9.jpg", [] { return PlaceholderOpaque(864, 432, Bytes(200, 120, 60)); }});
    c.push_back(
        {Root::Daten, "BMP\\Kegel3.jpg", [] { return PlaceholderKeyed(256, 256, Bytes(255, 240, 200)); }});
    c.push_back(
        {Root::Daten, "BMP\\Licht.jpg", [] { return PlaceholderKeyed(256, 256, Bytes(255, 240, 200)); }});
    c.push_back(
        {Root::Daten, "BMP\\Stern.bmp", [] { return PlaceholderKeyed(32, 32, Bytes(230, 240, 255)); }});
    c.push_back(
        {Root::Daten, "BMP\\Unbenannt.bmp", [] { return PlaceholderKeyed(256, 192, Bytes(230, 150, 80)); }});
    c.push_back({Root::Daten, "BMP\\Sand.bmp", [] { return PlaceholderOpaque(4, 4, Bytes(230, 180, 100)); }});
}
}  // namespace pictures
