// Shadows of buildings and decorations for the hours 5 to 18, cast from each picture's heights. The game
// draws a shadow square, half as wide as its picture, 16 world pixels up and left of the object: so the
// picture is 64 pixels wider than the object, the object sits at (32, 32), and a shadow reaches at most
// 32 picture pixels beyond it on any side.

#include <cmath>
#include <string>

#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/draw/geometry.h"
#include "tools/datagen_pictures/pictures/buildings.h"
#include "tools/datagen_pictures/pictures/decorations.h"
#include "tools/datagen_pictures/pictures/palette.h"

namespace pictures {
namespace {

constexpr int kMargin = 32;
constexpr float kReach = 31;  // the longest shadow, kept inside the margin
// The drawn heights are low beside the footprints; shadows that long would hide under the objects at
// noon, when the game shows them strongest.
constexpr float kHeightScale = 1.7f;

// The sun stands in the east at 6, in the south at noon and in the west at 18; it is lowest at the ends
// of the day. Returns the ground direction a shadow falls in and its length per pixel of height.
struct Sun {
    Vec2 away;
    float length;
};
Sun SunAt(int hour) {
    float azimuth = static_cast<float>(hour - 6) * 15.0f;  // 0 east (+x), 90 south (+y)
    float elevation = 6.0f + 44.0f * std::cos(Radians(static_cast<float>(hour - 12) / 7.0f * 90.0f));
    return {Direction(azimuth + 180.0f), kHeightScale / std::tan(Radians(elevation))};
}

// A 4 x 4 ordered dither: soft shadow edges as a fine pattern, which the game's filtering smooths.
float Threshold(int x, int y) {
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (static_cast<float>(kBayer[y & 3][x & 3]) + 0.5f) / 16.0f;
}

rt::Image CastShadow(const ReliefSprite& object, int hour) {
    const int size = object.Width() + 2 * kMargin;
    Sun sun = SunAt(hour);
    std::vector<float> cover(static_cast<size_t>(size) * size, 0.0f);
    // Every part of the object darkens the ground from its foot along the shadow direction for as far as
    // its height reaches; the steps are fine enough to leave no gaps.
    for (int y = 0; y < object.Height(); ++y)
        for (int x = 0; x < object.Width(); ++x) {
            if (object.Cover(x, y) < 0.5f) continue;
            float reach = std::min(kReach, object.Elevation(x, y) * sun.length);
            for (float t = 0; t <= reach; t += 0.5f) {
                float sx = static_cast<float>(x + kMargin) + 0.5f + sun.away.x * t;
                float sy = static_cast<float>(y + kMargin) + 0.5f + sun.away.y * t;
                int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
                if (ix >= 0 && iy >= 0 && ix < size && iy < size)
                    cover[static_cast<size_t>(iy) * size + ix] = 1;
            }
        }
    // A pixel-wide penumbra: the share of covered neighbours, dithered.
    rt::Image out(size, size, rt::Argb(0, 0, 0));
    const uint32_t shade = rt::Argb(ToByte(kShadowTone.r), ToByte(kShadowTone.g), ToByte(kShadowTone.b));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < size && ny < size)
                        sum += cover[static_cast<size_t>(ny) * size + nx];
                }
            if (sum / 9.0f > Threshold(x, y)) out.At(x, y) = shade;
        }
    return out;
}

}  // namespace

void AddShadows(Catalogue& c) {
    const char* buildings[] = {"Verbrennungsanlage",
                               "Solarzelle",
                               "Verb_Solarzelle",
                               "kleine-Fabrik",
                               "Kaserne",
                               "Speeder-Fabrik",
                               "Quad-Fabrik",
                               "Panzer-Fabrik",
                               "Roboter-Fabrik",
                               "Gleiter-Fabrik",
                               "Forschungslabor",
                               "Radarzentrale",
                               "Arzt"};
    const char* decorations[] = {"DEKO_Kaktus_3", "DEKO_Kaktus_4", "DEKO_Baum_1"};
    for (int hour = 5; hour <= 18; ++hour) {
        std::string suffix = "_" + std::to_string(hour) + ".bmp";
        for (const char* b : buildings)
            c.push_back({Root::Daten, std::string("BMP\\O\\Schatten\\") + b + suffix,
                         [b, hour] { return CastShadow(BuildingRelief(b), hour); }});
        for (const char* d : decorations)
            c.push_back({Root::Daten, std::string("BMP\\O\\Schatten\\") + d + suffix,
                         [d, hour] { return CastShadow(DecorationRelief(d), hour); }});
    }
}

}  // namespace pictures
