// The pictures of the loading screen, the intro and the menu's space scene: the logo with the plain band
// that the loading bar multiplies, the sun, the round light and the headlight cone (both multiplied into
// the screen, so black adds nothing), the planet texture wrapped round the menu globe, a star, the
// intro's sand mask (its red channel is the picture) and one grain of sand.

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/draw/canvas.h"
#include "tools/datagen_pictures/draw/noise.h"
#include "tools/datagen_pictures/draw/text.h"
#include "tools/datagen_pictures/pictures/title.h"

namespace pictures {
namespace {

// The intro's grid of grains and its lettering: letters in pixels of the font (one grain a pixel), two
// lines, at most this many grains a row.
constexpr int kIntroColumns = 256, kIntroRows = 192;
constexpr int kIntroLetterHeight = 92, kIntroLetterWidth = 62;
constexpr int kIntroFirstLineTop = 8, kIntroLineStep = 88;
constexpr int kIntroCellsPerRow = 6;
constexpr float kGoldenFraction = 0.618034f;  // moves the stipple from row to row

// Stars scattered over black, never brighter than a dim grey so they stay background.
void Starfield(Canvas& c, uint32_t seed, int count) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        Vec2 p{rng.Range(0, static_cast<float>(c.Width())), rng.Range(0, static_cast<float>(c.Height()))};
        float b = rng.Range(0.15f, 0.6f);
        c.Fill(Circle(p, rng.Range(0.4f, 0.9f)), Bytes(200, 210, 255) * b);
    }
}

rt::Image Logo() {
    Canvas c(512, 512, {}, 1);
    Starfield(c, SeedOf("logo stars"), 90);
    // The planet's rim under the title, glowing at its edge.
    Vec2 centre{256, 1000};
    float radius = 640;
    c.Fill(Circle(centre, radius + 26), RadialPaint(centre, radius + 26, [radius](float t) {
               float edge = SmoothStep((radius - 2) / (radius + 26), 1.0f, t);
               return Bytes(255, 140, 50) * (0.55f * (1 - edge));
           }));
    c.Fill(Circle(centre, radius), [](Vec2 p) { return PlanetSurface(p, 31) * SmoothStep(340, 440, p.y); });
    PaintTitle(c, "ZORVAK", {40, 150, 472, 236});
    // The loading bar's band: plain and light, because the bar multiplies what lies under it.
    c.Fill(Rectangle(2, 253, 510, 275, 3), Bytes(70, 44, 26));
    c.Fill(Rectangle(4, 255, 508, 273, 2), Bytes(188, 184, 178));
    return c.Opaque();
}

rt::Image Sun() {
    Canvas c(256, 256, {}, 1);
    Vec2 m{128, 128};
    uint32_t seed = SeedOf("corona");
    c.FillAll([m, seed](Vec2 p) {
        Vec2 d = p - m;
        float r = Length(d) / 128;
        float angle = std::atan2(d.y, d.x);
        float rays = 0.75f + 0.25f * Fbm(std::cos(angle) * 3 + 10, std::sin(angle) * 3 + 10, 0, 3, seed);
        float corona = std::pow(Clamp01(1 - r), 2.2f) * rays;
        float disc = 1 - SmoothStep(0.3f, 0.33f, r);
        Rgb glow = Bytes(255, 170, 60) * corona * 0.9f +
                   Bytes(255, 230, 160) * std::pow(Clamp01(1 - r / 0.45f), 3.0f);
        Rgb face = Mix(Bytes(255, 210, 120), Bytes(255, 252, 236), Clamp01(1 - r / 0.33f) * 1.4f);
        return Clamp01(Mix(glow, face, disc));
    });
    return c.Opaque();
}

// Warm white fading out: brightest in the middle, nothing at the edge of the square.
rt::Image RoundLight() {
    Canvas c(256, 256, {}, 1);
    c.FillAll([](Vec2 p) {
        float r = Length(p - Vec2{128, 128}) / 128;
        return Bytes(255, 242, 214) * SmoothStep(1.0f, 0.06f, r);
    });
    return c.Opaque();
}

// The cone's apex sits at the left middle; it opens to the right by about 30 degrees each way.
rt::Image LightCone() {
    Canvas c(256, 256, {}, 1);
    c.FillAll([](Vec2 p) {
        float dx = p.x, dy = p.y - 128;
        float angle = std::abs(std::atan2(dy, dx)) * (180.0f / kPi);
        float across = SmoothStep(32, 12, angle);
        float along = SmoothStep(0, 24, dx) * std::pow(Clamp01(1 - dx / 256), 0.9f);
        return Bytes(255, 238, 196) * (across * along);
    });
    return c.Opaque();
}

// The desert planet as longitude by latitude, sampled on the sphere so it joins at 0 / 360 degrees and has
// no seams at the poles. Never near black: the globe's slices are keyed black.
rt::Image GlobeTexture() {
    Canvas c(864, 432, {}, 1);
    const uint32_t seed = SeedOf("planet");
    c.FillAll([seed](Vec2 p) {
        float lon = p.x / 864 * 2 * kPi, lat = (0.5f - p.y / 432) * kPi;
        float x = std::cos(lat) * std::cos(lon), y = std::cos(lat) * std::sin(lon), z = std::sin(lat);
        // Highlands and basins, with ridges on the highlands and wind streaks in the basins.
        float warp = Fbm3(x * 2, y * 2, z * 2, 2, seed + 5);
        float land = Fbm3(x * 1.6f + warp, y * 1.6f, z * 1.6f, 5, seed);
        float highland = SmoothStep(-0.05f, 0.2f, land);
        float ridge = 1 - std::abs(Fbm3(x * 5, y * 5, z * 5, 3, seed + 2));
        float streak = Fbm3(x * 4, y * 4, z * 16, 2, seed + 1);
        Rgb basin = Mix(Bytes(232, 162, 84), Bytes(246, 190, 110), Clamp01(0.5f + streak));
        Rgb high = Mix(Bytes(168, 86, 42), Bytes(112, 62, 40), SmoothStep(0.6f, 0.95f, ridge));
        Rgb ground = Mix(basin, high, highland);
        // Spice: rust-red seas in some basins.
        float spice =
            SmoothStep(0.2f, 0.4f, Fbm3(x * 2.5f, y * 2.5f, z * 2.5f, 3, seed + 3)) * (1 - highland);
        ground = Mix(ground, Bytes(196, 70, 34), 0.7f * spice);
        // A little frost at the very poles.
        ground = Mix(ground, Bytes(236, 226, 210), SmoothStep(0.955f, 0.985f, std::abs(z) + 0.02f * streak));
        return Clamp01(ground);
    });
    return c.Opaque();
}

rt::Image Sparkle() {
    Canvas c(32, 32, {}, 1);
    c.FillAll([](Vec2 p) {
        Vec2 d = p - Vec2{16, 16};
        float cross = std::exp(-std::abs(d.x) / 1.3f) * std::exp(-d.y * d.y / 90) +
                      std::exp(-std::abs(d.y) / 1.3f) * std::exp(-d.x * d.x / 90);
        float core = std::exp(-Dot(d, d) / 6);
        float v = Clamp01(0.8f * cross + core);
        return Mix(Bytes(150, 180, 255), Bytes(255, 255, 255), v) * v;
    });
    return c.Opaque();
}

// Up to `budget` of the row's covered cells, spread evenly over them; the phase moves from row to row so
// that the strokes look grainy rather than striped.
void StippleRow(const Mask& letters, int y, int budget, float phase, Mask& out) {
    std::vector<int> covered;
    for (int x = 0; x < letters.width; ++x)
        if (letters.At(x, y) >= 0.5f) covered.push_back(x);
    const float step = std::max(1.0f, static_cast<float>(covered.size()) / static_cast<float>(budget));
    for (float i = phase * step; i < static_cast<float>(covered.size()); i += step)
        out.At(covered[static_cast<size_t>(i)], y) = 1;
}

// The intro: sand grains settle into the title, "ZOR" over "VAK" in tall bold capitals. Only red is read
// (value + 1 is the settled grain's alpha, 0 leaves the cell free); green and blue follow it to show the
// picture. Only the grains on their way when the veil opens can settle, some thirteen a row, and each
// settles in its row at the first free cell it reaches: so the letters are a stipple of a few cells a
// row, and most of them fill.
rt::Image IntroMask() {
    Mask letters(kIntroColumns, kIntroRows);
    Font font(Face::Sans, kIntroLetterHeight, kIntroLetterWidth);
    int top = kIntroFirstLineTop;
    for (const char* line : {"ZOR", "VAK"}) {
        Mask m = font.Line(line);
        const int left = (kIntroColumns - m.width) / 2;
        for (int y = 0; y < m.height; ++y)
            for (int x = 0; x < m.width; ++x) {
                const int cx = left + x, cy = top + y;
                if (cx >= 0 && cy >= 0 && cx < kIntroColumns && cy < kIntroRows)
                    letters.At(cx, cy) = std::max(letters.At(cx, cy), m.At(x, y));
            }
        top += kIntroLineStep;
    }
    Mask cells(kIntroColumns, kIntroRows);
    for (int y = 0; y < kIntroRows; ++y)
        StippleRow(letters, y, kIntroCellsPerRow, std::fmod(static_cast<float>(y) * kGoldenFraction, 1.0f),
                   cells);
    rt::Image img(kIntroColumns, kIntroRows, rt::Argb(0, 0, 0));
    for (int y = 0; y < kIntroRows; ++y)
        for (int x = 0; x < kIntroColumns; ++x)
            if (cells.At(x, y) > 0) img.At(x, y) = rt::Argb(255, 178, 97);
    return img;
}

}  // namespace

void AddMenuBackground(Catalogue& c) {
    c.push_back({Root::Daten, "BMP\\LOGO.jpg", Logo});
    c.push_back({Root::Daten, "BMP\\Sonne.jpg", Sun});
    c.push_back({Root::Daten, "BMP\\text9.jpg", GlobeTexture});
    c.push_back({Root::Daten, "BMP\\Kegel3.jpg", LightCone});
    c.push_back({Root::Daten, "BMP\\Licht.jpg", RoundLight});
    c.push_back({Root::Daten, "BMP\\Stern.bmp", [] { return Sparkle(); }});
    c.push_back({Root::Daten, "BMP\\Unbenannt.bmp", IntroMask});
    c.push_back(
        {Root::Daten, "BMP\\Sand.bmp", [] { return Canvas(4, 4, Bytes(230, 180, 100), 1).Opaque(); }});
}

}  // namespace pictures
