// Shots and their impacts: 32-pixel pictures pointing right, drawn 16 world pixels wide and turned by the
// flight direction. Five shots are also the research icons of their weapons, so they read on their own.
// Colour-keyed: glows are a bright core inside a coloured rim, never a fade into black.

#include <cmath>
#include <functional>
#include <string>

#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/draw/canvas.h"
#include "tools/datagen_pictures/draw/noise.h"
#include "tools/datagen_pictures/draw/relief.h"
#include "tools/datagen_pictures/pictures/palette.h"

namespace pictures {
namespace {

// A streak along x from tail to head, its colour running from rim to a white-hot core.
rt::Image Streak(float tail, float head, float thickness, Rgb rim, Rgb core) {
    Canvas c(32, 32);
    // The rim colour climbs from 60% at the tail to full strength at the head, so the streak shows
    // which way it flies.
    c.Fill(Capsule({tail, 16}, {head, 16}, thickness),
           LinearPaint({tail, 16}, {head, 16}, [rim](float t) { return rim * (0.6f + 0.4f * t); }));
    // The core covers the front 60% of the length at 45% of the thickness. For M_MG, with tail 8
    // and head 28, it runs from x = 16 to 28 with a radius of 0.72.
    c.Fill(Capsule({tail + (head - tail) * 0.4f, 16}, {head, 16}, thickness * 0.45f), core);
    return c.Keyed();
}

// A glowing ball: bright core, coloured body, darker rim.
void Orb(Canvas& c, Vec2 at, float radius, Rgb colour) {
    // Paints over whatever the canvas already holds, so callers draw tails and splash bodies first
    // and the ball last.
    c.Fill(Circle(at, radius), RadialPaint(at, radius, [colour](float t) {
               return Ramp({{0.0f, Bytes(250, 255, 250)},
                            {0.35f, Mix(colour, Grey(1), 0.5f)},
                            {0.8f, colour},
                            {1.0f, colour * 0.6f}},
                           t);
           }));
}

rt::Image Shell() {
    ReliefSprite s(32, 32, SeedOf("M_Kugel"));
    // The nose's base spans y = 11.8 to 20.2, which is 16 plus and minus the capsule's 4.2, so it
    // continues the body without a step.
    s.Paint(Union(Capsule({7, 16}, {19, 16}, 4.2f), Polygon({{18, 11.8f}, {27, 16}, {18, 20.2f}})),
            {Bytes(206, 170, 90), 0.8f}, {5, 4, Rise::Round});
    s.Paint(Rectangle(5, 11.5f, 9, 20.5f, 1), {Bytes(160, 120, 60), 0.6f}, {5, 2, Rise::Round});
    s.Paint(Rectangle(13, 11.6f, 15, 20.4f), {Bytes(120, 80, 40), 0.4f}, {0.3f, 0, Rise::Flat, true});
    return s.Lit().Keyed();
}

rt::Image Rocket() {
    // The flame has a canvas of its own because it glows: drawn into the relief, it would be
    // shaded by the light like the metal.
    Canvas flame(32, 32);
    flame.Fill(Polygon({{1, 16}, {9, 12}, {9, 20}}), LinearPaint({1, 16}, {9, 16}, [](float t) {
                   return Mix(Bytes(255, 120, 30), Bytes(255, 240, 160), t);
               }));
    ReliefSprite s(32, 32, SeedOf("M_Rakete"));
    s.Paint(Capsule({9, 16}, {23, 16}, 3), {Bytes(226, 226, 220), 0.6f}, {5, 2.5f, Rise::Round});
    s.Paint(Polygon({{22, 13.2f}, {30, 16}, {22, 18.8f}}), {Bytes(210, 46, 36), 0.6f},
            {5, 2.5f, Rise::Round});
    // The two fins mirror each other about y = 16: dy = -1 reaches up to y = 9, dy = 1 down to y =
    // 23.
    for (float dy : {-1.0f, 1.0f})
        s.Paint(Polygon({{9, 16 + dy * 2}, {14, 16 + dy * 2}, {9, 16 + dy * 7}}), {Bytes(90, 96, 104), 0.4f},
                {3, 1, Rise::Flat});
    Canvas body = s.Lit();
    // Lays the lit body over the flame without blending: a pixel at least half covered replaces
    // the flame and becomes opaque, any other leaves the flame as it was. That keeps the body's
    // edge hard for the colour key.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (body.Alpha(x, y) >= 0.5f) {
                flame.Colour(x, y) = body.Colour(x, y);
                flame.Alpha(x, y) = 1;
            }
    return flame.Keyed();
}

rt::Image PlasmaBlob() {
    Canvas c(32, 32);
    // Two droplets trail the ball, one below the axis at (8, 18) and one above at (12, 14). They
    // come first, so the ball overlaps the nearer one.
    for (float x : {8.0f, 12.0f})
        c.Fill(Circle({x, 16 + (x < 10 ? 2.0f : -2.0f)}, 2.2f), kPlasmaGreen * 0.7f);
    Orb(c, {20, 16}, 8, kPlasmaGreen);
    return c.Keyed();
}

rt::Image IonBolt() {
    Canvas c(32, 32);
    // A crackling bolt: a zigzag of short segments, with a bright head.
    Vec2 points[] = {{3, 16}, {8, 12}, {12, 19}, {17, 13}, {21, 18}, {26, 16}};
    // Six points make five segments. All the wide blue ones are drawn before the first thin bright
    // one; in a single loop, each new blue segment would cover the end of the bright line before
    // it.
    for (int i = 0; i + 1 < 6; ++i) c.Fill(Capsule(points[i], points[i + 1], 1.8f), kIonBlue * 0.8f);
    for (int i = 0; i + 1 < 6; ++i) c.Fill(Capsule(points[i], points[i + 1], 0.8f), Bytes(210, 235, 255));
    Orb(c, {25, 16}, 5, kIonBlue);
    return c.Keyed();
}

rt::Image SpiceGrain() {
    Canvas c(32, 32);
    Rng rng(SeedOf("M_Sammler"));
    // Centres stay within 5 pixels across and 4 down of the middle and radii go up to 3, so the
    // heap reaches at most 8 pixels sideways and 7 up or down.
    for (int i = 0; i < 6; ++i)
        c.Fill(Circle({16 + rng.Range(-5, 5), 16 + rng.Range(-4, 4)}, rng.Range(1.5f, 3)),
               Mix(kSpice, Bytes(255, 150, 70), rng.Unit()));
    return c.Keyed();
}

rt::Image Spark(Rgb colour, int rays, float reach) {
    Canvas c(32, 32);
    for (int k = 0; k < rays; ++k) {
        // Rays are spread evenly and turned by 10 degrees, so none of the sparks in the table has
        // a ray straight along x. Eight rays stand at 10, 55, 100 degrees and so on.
        float a = static_cast<float>(k) * 360.0f / static_cast<float>(rays) + 10;
        // Every second ray has 60% of the reach: with reach 12 the lengths alternate between 12
        // and 7.2. Use an even count, since an odd one puts two long rays side by side.
        float len = reach * (k % 2 ? 0.6f : 1.0f);
        c.Fill(Polygon({Vec2{16, 16} + Direction(a - 8) * 3, Vec2{16, 16} + Direction(a) * len,
                        Vec2{16, 16} + Direction(a + 8) * 3}),
               colour);
    }
    // Drawn last, because its radius of 3.5 hides the ray bases, which lie 3 pixels from the
    // centre.
    c.Fill(Circle({16, 16}, 3.5f), Mix(colour, Grey(1), 0.6f));
    return c.Keyed();
}

rt::Image Splash(Rgb colour, float radius) {
    Canvas c(32, 32);
    // The ragged body is a darker tone of the same colour, and the ball over it has 65% of its
    // radius. The seed is the same for each splash; they differ in colour and size.
    c.Fill(Blob({16, 16}, radius, 0.3f, SeedOf("splash")), colour * 0.75f);
    Orb(c, {16, 16}, radius * 0.65f, colour);
    return c.Keyed();
}

rt::Image FlameAndSmoke() {
    Canvas c(32, 32);
    c.Fill(Blob({16, 16}, 13, 0.3f, SeedOf("rocket smoke")), Bytes(90, 86, 82));
    // The paint's radius is 10 and the blob's 9, so at the nominal rim t is 0.9, which is four
    // fifths of the way from orange to the dark red.
    c.Fill(Blob({16, 16}, 9, 0.35f, SeedOf("rocket flame")), RadialPaint({16, 16}, 10, [](float t) {
               return Ramp(
                   {{0.0f, Bytes(255, 246, 200)}, {0.5f, Bytes(255, 170, 50)}, {1.0f, Bytes(210, 70, 20)}},
                   t);
           }));
    return c.Keyed();
}

}  // namespace

// Registers each picture as a name with a function that draws it; nothing is drawn here. Painters
// that take parameters are wrapped in lambdas, so that all entries share one signature without
// arguments.
void AddProjectiles(Catalogue& c) {
    const struct {
        const char* name;
        std::function<rt::Image()> draw;
    } shots[] = {
        {"M_MG", [] { return Streak(8, 28, 1.6f, Bytes(240, 150, 40), kTracer); }},
        {"M_Kugel", Shell},
        {"M_Laser", [] { return Streak(2, 30, 2.0f, kLaserRed, Bytes(255, 230, 220)); }},
        {"M_Rakete", Rocket},
        {"M_Plasma", PlasmaBlob},
        {"M_Ionen", IonBolt},
        {"M_Sammler", SpiceGrain},
        {"M_Bagger", [] { return Spark(Bytes(240, 240, 236), 8, 12); }},
        {"S_MG", [] { return Spark(Bytes(176, 172, 166), 6, 9); }},
        {"S_Kugel", [] { return Splash(Bytes(150, 146, 140), 12); }},
        {"S_Laser", [] { return Splash(kLaserRed, 11); }},
        {"S_Rakete", FlameAndSmoke},
        {"S_Plasma", [] { return Splash(kPlasmaGreen, 12); }},
        {"S_Ionen", [] { return Spark(kIonBlue, 10, 14); }},
    };
    for (const auto& s : shots) c.push_back({Root::Daten, std::string("BMP\\M\\") + s.name + ".bmp", s.draw});
}

}  // namespace pictures
