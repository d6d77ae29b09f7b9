// Fog and darkness edges: grey levels that the game multiplies into the screen (white blackens it). Each
// corner of a picture belongs to one cell, so the intensity is interpolated from the corner bits and
// neighbouring pieces meet seamlessly; the wisps repeat every 64 pixels and vanish at full and no fog.

#include <string>

#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/draw/canvas.h"
#include "tools/datagen_pictures/draw/noise.h"

namespace pictures {
namespace {

constexpr int kSize = 64;

// Corner bits: 1 top left, 2 top right, 4 bottom right, 8 bottom left.
float EdgeIntensity(int mask, float u, float v, uint32_t seed) {
    float su = SmoothStep(0, 1, u), sv = SmoothStep(0, 1, v);
    float i = ((mask & 1) ? (1 - su) * (1 - sv) : 0) + ((mask & 2) ? su * (1 - sv) : 0) +
              ((mask & 4) ? su * sv : 0) + ((mask & 8) ? (1 - su) * sv : 0);
    float wisp = Fbm(u * 4, v * 4, 4, 3, seed);
    return Clamp01(i + 4 * i * (1 - i) * 0.22f * wisp);
}

rt::Image EdgePicture(int mask, float level) {
    Canvas c(kSize, kSize);
    uint32_t seed = SeedOf("fog wisps");
    c.FillAll([&](Vec2 p) { return Grey(level * EdgeIntensity(mask, p.x / kSize, p.y / kSize, seed)); });
    return c.Opaque();
}

}  // namespace

void AddFogEdges(Catalogue& c) {
    for (int m = 0; m < 16; ++m) {
        c.push_back({Root::Daten, "BMP\\B\\Dunkelheit_" + std::to_string(m) + ".bmp",
                     [m] { return EdgePicture(m, 1.0f); }});
        c.push_back({Root::Daten, "BMP\\B\\Nebel_" + std::to_string(m) + ".bmp",
                     [m] { return EdgePicture(m, 110 / 255.0f); }});
    }
}

}  // namespace pictures
