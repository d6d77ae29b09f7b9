/*
 * Paints the parts of machines onto a ReliefSprite that the caller owns, each as a body first and
 * its details after. Bodies usually give a height from the ground, so callers pass in what they
 * stand on; details set the last flag and are measured from the surface already there. That makes
 * order matter, both inside a function and between calls: a seam or stripe needs its plate painted
 * before it. Glows come after the paint they light. No function lights the sprite, and nothing is
 * kept between calls.
 */
#include "tools/datagen_pictures/pictures/machine_parts.h"

#include <cmath>

#include "tools/datagen_pictures/pictures/palette.h"

namespace pictures {
namespace {

const Rgb kRubber = Bytes(46, 42, 38);
const Rgb kGunMetal = Bytes(70, 72, 74);

}  // namespace

void TrackBand(ReliefSprite& s, float x0, float x1, float y, float width) {
    // Half the width also caps the corner radius: a band 4 wide gets corners of 2 instead of 3.
    // The cleats stop 0.8 short of each side, so the band must be wider than 1.6.
    float h = width / 2;
    s.Paint(Rectangle(x0, y - h, x1, y + h, std::min(3.0f, h)), {kRubber, 0.1f, 0.1f},
            {6, 1.5f, Rise::Round});
    // Cleats across the band.
    for (float x = x0 + 2; x < x1 - 1; x += 3.5f)
        s.Paint(Rectangle(x, y - h + 0.8f, x + 1.4f, y + h - 0.8f), {Bytes(86, 80, 72), 0.2f},
                {0.8f, 0.5f, Rise::Flat, true});
}

void Tyre(ReliefSprite& s, Vec2 c, float length, float width) {
    // Corners and rounding follow the tyre's size, but the tread blocks keep a fixed pitch of 2.6,
    // so a longer tyre has more blocks, not larger ones. Their inset of 1.2 on each side needs a
    // width above 2.4.
    s.Paint(Box(c, {length / 2, width / 2}, 0, std::min(length, width) * 0.4f), {kRubber, 0.12f, 0.1f},
            {7, width * 0.4f, Rise::Round});
    // Tread blocks across the running surface.
    for (float x = c.x - length / 2 + 2; x < c.x + length / 2 - 1.5f; x += 2.6f)
        s.Paint(Box({x, c.y}, {0.55f, width / 2 - 1.2f}, 0, 0.4f), {Bytes(76, 72, 66), 0.2f},
                {0.6f, 0.4f, Rise::Flat, true});
    // The hub comes last so that it covers the middle tread blocks.
    s.Paint(Box(c, {length * 0.14f, width * 0.22f}, 0, 0.6f), {Bytes(98, 98, 94), 0.4f},
            {0.6f, 0.5f, Rise::Round, true});
}

// With onTop false, height counts from the ground and has to include whatever the plate stands on;
// with true it is just the plate's own thickness.
void Plate(ReliefSprite& s, const Shape& shape, Rgb colour, float height, float bevel, bool onTop) {
    s.Paint(shape, {colour, 0.22f, 0.06f}, {height, bevel, Rise::Flat, onTop});
}

void Seam(ReliefSprite& s, Vec2 a, Vec2 b) {
    // The negative height on top cuts 0.8 into the surface, so that surface has to be painted
    // first.
    s.Paint(
        Capsule(a, b, 0.35f), [](Vec2) { return Bytes(30, 28, 26); }, {-0.8f, 0, Rise::Flat, true}, 0.0f);
}

void Glass(ReliefSprite& s, const Shape& shape, float height) {
    s.Paint(shape, {kGlassBlue, 0.9f}, {height, 1.5f, Rise::Round});
    // Shrinking by the bevel's 1.5 keeps the glow off the rounded rim. A pane under 3 pixels
    // across has no inside left to glow.
    s.Glow(Grown(shape, -1.5f), Bytes(20, 40, 60), 0.6f);
}

void Turret(ReliefSprite& s, Vec2 c, float radius, Rgb colour, float on) {
    s.Paint(Circle(c, radius), {colour, 0.3f, 0.05f}, {on + 5, radius * 0.35f, Rise::Round});
    // The hatch sits off centre, and the seam then runs across its middle. For a radius of 10 the
    // hatch is centred at (-3.5, -3) with radius 2.8, and the seam goes from x -6.2 to -1, just
    // inside it.
    s.Paint(Circle(c + Vec2{-radius * 0.35f, -radius * 0.3f}, radius * 0.28f), {colour * 0.9f, 0.35f},
            {0.8f, 0.6f, Rise::Round, true});
    Seam(s, c + Vec2{-radius * 0.62f, -radius * 0.3f}, c + Vec2{-radius * 0.1f, -radius * 0.3f});
}

void WeaponHead(ReliefSprite& s, Weapon w, Vec2 base, float length, float size, float on) {
    // Common base height for all weapons: standing on 6 gives 8, and a cannon barrel then lies at
    // 9. The switch has no default, so a new Weapon value draws nothing until it gets a case.
    const float top = on + 2;
    switch (w) {
        case Weapon::MG:  // two thin barrels with a receiver
            // The receiver grows with size but not with length: it ends 2 + 3.5 * size ahead of
            // the base, and the barrels must be longer than that to show.
            s.Paint(Box(base + Vec2{2, 0}, {3.5f * size, 3 * size}, 0, 1), {kGunMetal, 0.4f},
                    {top, 1, Rise::Round});
            for (float dy : {-1.6f * size, 1.6f * size})
                s.Paint(Capsule(base + Vec2{2, dy}, base + Vec2{length, dy}, 1.1f * size),
                        {Bytes(56, 56, 58), 0.6f}, {top + 0.5f, 0.8f, Rise::Round});
            break;
        case Weapon::Cannon:  // a long barrel with a muzzle brake
            s.Paint(Capsule(base, base + Vec2{length, 0}, 1.9f * size), {kGunMetal * 1.1f, 0.5f},
                    {top + 1, 1.3f, Rise::Round});
            // Brake and collar are set slightly higher than the barrel, by 0.5 and 0.3, so they
            // read as sleeves round it.
            s.Paint(Box(base + Vec2{length - 1.5f * size, 0}, {1.8f * size, 2.6f * size}, 0, 0.8f),
                    {kGunMetal, 0.5f}, {top + 1.5f, 1, Rise::Round});
            s.Paint(Box(base + Vec2{length * 0.35f, 0}, {1.5f * size, 2.1f * size}, 0, 1),
                    {kGunMetal * 0.9f, 0.4f}, {top + 1.3f, 1, Rise::Round});
            break;
        case Weapon::Laser: {  // a squared emitter with fins and a red lens
            s.Paint(Box(base + Vec2{length * 0.45f, 0}, {length * 0.45f, 2.4f * size}, 0, 1),
                    {Bytes(190, 190, 186), 0.6f}, {top + 1, 1.2f, Rise::Round});
            // Steps are fractions of the length, so there are four fins at any size: 0.2, 0.36,
            // 0.52 and 0.68.
            for (float x = 0.2f; x < 0.7f; x += 0.16f)
                Seam(s, base + Vec2{length * x, -2.4f * size}, base + Vec2{length * x, 2.4f * size});
            // The box ends at 0.9 of the length, so the lens straddles its front edge.
            Vec2 lens = base + Vec2{length * 0.92f, 0};
            s.Paint(Circle(lens, 1.9f * size), {Bytes(200, 40, 30), 0.9f}, {top + 2, 1, Rise::Round});
            s.Glow(Circle(lens, 1.6f * size), kLaserRed, 0.8f);
            break;
        }
        case Weapon::Rockets: {  // a launcher box with four rocket heads
            Vec2 c = base + Vec2{length * 0.45f, 0};
            s.Paint(Box(c, {length * 0.48f, 5 * size}, 0, 1.5f), {Bytes(104, 110, 92), 0.25f, 0.05f},
                    {top + 2, 1.5f, Rise::Flat});
            Seam(s, c + Vec2{-length * 0.4f, 0}, c + Vec2{length * 0.3f, 0});
            for (float dy : {-2.5f * size, 2.5f * size})
                for (float dx : {0.0f, -3.6f * size}) {
                    // Columns are spaced by size but placed by length. With length 20 and size 1
                    // the heads are at x 17.2 and 13.6, y 2.5 either side.
                    Vec2 tip = base + Vec2{length * 0.86f + dx, dy};
                    s.Paint(Circle(tip, 1.8f * size), {Bytes(232, 228, 216), 0.4f},
                            {1.4f, 1, Rise::Round, true});
                    s.Paint(Circle(tip + Vec2{0.5f * size, 0}, 0.9f * size), {Bytes(204, 52, 36), 0.4f},
                            {0.5f, 0.5f, Rise::Round, true});
                }
            break;
        }
        case Weapon::Plasma: {  // a cradle holding a green glowing sphere
            for (float dy : {-2.6f * size, 2.6f * size})
                s.Paint(Capsule(base + Vec2{0, dy}, base + Vec2{length * 0.8f, dy * 0.8f}, 1.1f * size),
                        {kGunMetal, 0.5f}, {top + 1, 1, Rise::Round});
            // The orb rests between the arms and rises 1.5 above them.
            Vec2 orb = base + Vec2{length * 0.7f, 0};
            s.Paint(Circle(orb, 2.6f * size), {Bytes(60, 140, 50), 0.9f}, {top + 2.5f, 2, Rise::Round});
            s.Glow(Circle(orb, 2.4f * size), kPlasmaGreen, 0.75f);
            s.Glow(Circle(orb + Vec2{-0.6f, -0.6f}, 1.0f * size), Bytes(230, 255, 220), 0.6f);
            break;
        }
        case Weapon::Ion: {  // a barrel in coil rings with a blue tip
            s.Paint(Capsule(base, base + Vec2{length, 0}, 1.3f * size), {Bytes(170, 176, 190), 0.6f},
                    {top + 1, 1, Rise::Round});
            // Four rings, at 0.25, 0.43, 0.61 and 0.79; the limit of 0.8 is close, so a slightly
            // larger step drops the last.
            for (float x = 0.25f; x < 0.8f; x += 0.18f)
                s.Paint(Box(base + Vec2{length * x, 0}, {0.8f * size, 2.6f * size}, 0, 0.8f),
                        {Bytes(184, 120, 60), 0.7f}, {top + 1.6f, 0.8f, Rise::Round});
            // Centred on the barrel's end, so the tip reaches 1.8 * size beyond length.
            Vec2 tip = base + Vec2{length, 0};
            s.Paint(Circle(tip, 1.8f * size), {Bytes(60, 110, 200), 0.9f}, {top + 1.8f, 1, Rise::Round});
            s.Glow(Circle(tip, 1.6f * size), kIonBlue, 0.8f);
            break;
        }
    }
}

void HazardStripes(ReliefSprite& s, const Shape& shape, float height) {
    s.Paint(
        shape,
        [](Vec2 p) {
            // The 1000 keeps the sum positive, since fmod of a negative number is negative and
            // would always count as yellow. A sum of 2 gives 1002, remainder 0, yellow; 5 gives
            // 1005, remainder 3, dark. Stripes depend on the sprite's coordinates, so neighbouring
            // shapes line up.
            float t = std::fmod(p.x + p.y + 1000.0f, 6.0f);
            return t < 3 ? kWorkYellow : kHazardDark;
        },
        {height, 0.5f, Rise::Flat, true}, 0.2f);
}

void Thruster(ReliefSprite& s, Vec2 c, float radius, Rgb colour) {
    s.Paint(Circle(c, radius), {Bytes(60, 56, 52), 0.3f}, {5, 1, Rise::Round});
    // The glow fills 0.7 of the radius and leaves the dark nozzle showing as a ring.
    s.Glow(Circle(c, radius * 0.7f), colour, 0.9f);
}

}  // namespace pictures
