#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/pictures/placeholder.h"
namespace pictures {
void AddEffects(Catalogue& c) {
    c.push_back(
        {Root::Daten, "BMP\\Explosion_-1.bmp", [] { return PlaceholderKeyed(64, 64, Bytes(255, 160, 40)); }});
    c.push_back(
        {Root::Daten, "BMP\\Explosion_0.bmp", [] { return PlaceholderKeyed(32, 32, Bytes(110, 90, 70)); }});
    c.push_back(
        {Root::Daten, "BMP\\Explosion_1.bmp", [] { return PlaceholderKeyed(32, 32, Bytes(150, 20, 20)); }});
    c.push_back(
        {Root::Daten, "BMP\\Explosion_2.bmp", [] { return PlaceholderKeyed(64, 64, Bytes(255, 160, 40)); }});
    c.push_back(
        {Root::Daten, "BMP\\Rauch2.bmp", [] { return PlaceholderKeyed(32, 32, Bytes(110, 110, 110)); }});
    c.push_back(
        {Root::Daten, "BMP\\Rauch.bmp", [] { return PlaceholderKeyed(32, 32, Bytes(200, 200, 200)); }});
    c.push_back(
        {Root::Daten, "BMP\\Sandsturm.bmp", [] { return PlaceholderKeyed(32, 32, Bytes(220, 170, 100)); }});
}
}  // namespace pictures
