// Wall pieces 0 to 15: a post in the middle and an arm toward every neighbour whose bit is set (1 east,
// 2 south, 4 west, 8 north), so joined pieces form one continuous wall.

#include <string>

#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/draw/noise.h"
#include "tools/datagen_pictures/draw/relief.h"
#include "tools/datagen_pictures/pictures/palette.h"

namespace pictures {
namespace {

constexpr float kNear = 20, kFar = 44;  // the post and the arms are this band wide
constexpr float kWallHeight = 14;

// Stone courses: blocks of 8 x 6 pixels, every other course shifted; the same pattern on every piece.
Rgb StoneAt(Vec2 p) {
    int row = static_cast<int>(std::floor(p.y / 6));
    float shift = (row & 1) ? 4.0f : 0.0f;
    int col = static_cast<int>(std::floor((p.x + shift) / 8));
    float tone =
        0.88f + 0.2f *
                    static_cast<float>(Hash(static_cast<uint32_t>(col), static_cast<uint32_t>(row)) & 255) /
                    255.0f;
    float jx = std::fmod(p.x + shift, 8.0f), jy = std::fmod(p.y, 6.0f);
    bool joint = jx < 1 || jy < 1;
    return joint ? kStone * 0.62f : kStone * tone;
}

rt::Image WallPiece(int mask) {
    ReliefSprite wall(64, 64, SeedOf("wall"));
    Shape body = Rectangle(kNear, kNear, kFar, kFar, 2);
    if (mask & 1) body = Union(body, Rectangle(kNear, kNear, 64, kFar));
    if (mask & 2) body = Union(body, Rectangle(kNear, kNear, kFar, 64));
    if (mask & 4) body = Union(body, Rectangle(0, kNear, kFar, kFar));
    if (mask & 8) body = Union(body, Rectangle(kNear, 0, kFar, kFar));
    wall.Paint(body, StoneAt, {kWallHeight, 3, Rise::Flat}, 0.1f);
    // A capstone along the crown and a taller post where the courses meet.
    wall.Paint(Grown(body, -6), {kStone * 1.08f, 0.15f, 0.08f}, {2, 1, Rise::Round, true});
    wall.Paint(Rectangle(kNear + 3, kNear + 3, kFar - 3, kFar - 3, 3), {kStone * 1.12f, 0.2f, 0.06f},
               {4, 2, Rise::Round, true});
    return wall.Lit().Keyed();
}

}  // namespace

void AddWalls(Catalogue& c) {
    for (int m = 0; m < 16; ++m)
        c.push_back({Root::Daten, "BMP\\O\\" + std::to_string(m) + ".bmp", [m] { return WallPiece(m); }});
}

}  // namespace pictures
