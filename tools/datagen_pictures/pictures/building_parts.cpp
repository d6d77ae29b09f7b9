/*
 * Composes small building parts from shapes, materials and rises, painted straight into the
 * caller's relief. Later paint covers earlier paint, so callers work from the ground up: pad,
 * halls, then what stands on them. The `on` argument is an absolute height and has to match the
 * surface beneath, for example 20 on a hall of height 20.
 */
#include "tools/datagen_pictures/pictures/building_parts.h"

#include "tools/datagen_pictures/pictures/machine_parts.h"
#include "tools/datagen_pictures/pictures/palette.h"

namespace pictures {

void Foundation(ReliefSprite& s) {
    float w = static_cast<float>(s.Width()), h = static_cast<float>(s.Height());
    s.Paint(Rectangle(2, 2, w - 2, h - 2, 4), {kConcreteDark, 0.1f, 0.08f}, {3, 1.5f, Rise::Flat});
    // Joints lie half a map cell apart; a pad 128 wide gets them at 32, 64 and 96.
    for (float x = 32; x < w - 4; x += 32) Seam(s, {x, 4}, {x, h - 4});
    for (float y = 32; y < h - 4; y += 32) Seam(s, {4, y}, {w - 4, y});
}

void Hall(ReliefSprite& s, float x0, float y0, float x1, float y1, Rgb roof, float height, bool ribsAlongX) {
    Plate(s, Rectangle(x0, y0, x1, y1, 2.5f), roof, height, 2.5f);
    if (ribsAlongX)
        for (float y = y0 + 6; y < y1 - 4; y += 6) Seam(s, {x0 + 4, y}, {x1 - 4, y});
    else
        for (float x = x0 + 6; x < x1 - 4; x += 6) Seam(s, {x, y0 + 4}, {x, y1 - 4});
}

void Gate(ReliefSprite& s, float x0, float y0, float x1, float y1, float height) {
    // Painted first and two pixels larger, so the dark opening leaves a striped frame. The opening
    // replaces the roof's height: a gate of height 20 lies at 6.
    HazardStripes(s, Rectangle(x0 - 2, y0 - 2, x1 + 2, y1 + 2, 1), 0.5f);
    s.Paint(Rectangle(x0, y0, x1, y1, 1), {Bytes(44, 40, 36), 0.1f}, {height * 0.3f, 0, Rise::Flat});
    for (float x = x0 + 4; x < x1 - 2; x += 5) Seam(s, {x, y0 + 2}, {x, y1 - 2});
}

void Vent(ReliefSprite& s, Vec2 c, float radius, float on) {
    s.Paint(Circle(c, radius), {kSteel, 0.4f}, {on + 3, 1.2f, Rise::Round});
    // Adds -2 to the disc: on a roof at 20 the rim stands at 23 and the well at 21.
    s.Paint(Circle(c, radius * 0.65f), {Bytes(50, 48, 46), 0.2f}, {-2, 0.5f, Rise::Round, true});
    Seam(s, c - Vec2{radius * 0.6f, 0}, c + Vec2{radius * 0.6f, 0});
}

void Pipe(ReliefSprite& s, Vec2 a, Vec2 b, float radius, float on) {
    // The top lies one diameter above `on`: radius 1.4 on height 3 reaches 5.8.
    s.Paint(Capsule(a, b, radius), {kSteel * 0.95f, 0.55f}, {on + radius * 2, radius, Rise::Round});
}

void Skylight(ReliefSprite& s, float x0, float y0, float x1, float y1, float on) {
    Glass(s, Rectangle(x0, y0, x1, y1, 1), on + 0.5f);
}

void Lamp(ReliefSprite& s, Vec2 c, Rgb colour, float on) {
    s.Paint(Circle(c, 1.8f), {colour, 0.8f}, {on + 1.5f, 1, Rise::Round});
    // Glow is not shaded, so the lamp stays bright on its side away from the light.
    s.Glow(Circle(c, 1.4f), colour, 0.7f);
}

}  // namespace pictures
