/*
 * Paints fiery titles and plain captions as relief lettering on a caller's canvas, and computes
 * the colour of a lit, rocky planet surface at a point. Both text painters turn the string into a
 * mask, choose its top left corner and pass it on with a paint to one shared routine, which lays
 * down a dark rim and then the lit letters. The surface colour depends on the point and the seed
 * alone, so it can be sampled in any order.
 */
#include "tools/datagen_pictures/pictures/title.h"

#include <cmath>

#include "tools/datagen_pictures/draw/lighting.h"
#include "tools/datagen_pictures/draw/mask_shape.h"
#include "tools/datagen_pictures/draw/noise.h"
#include "tools/datagen_pictures/draw/relief.h"
#include "tools/datagen_pictures/draw/text.h"

namespace pictures {
namespace {

const Rgb kOutline = Bytes(40, 10, 4);

// Relief letters painted with `paint`, lit, then laid over the canvas with a dark rim.
void PaintLetters(Canvas& c, const Mask& letters, Vec2 at, const Paint& paint, float height, float bevel) {
    Mask rim = Dilated(letters, 2.0f);
    c.FillMask(rim, static_cast<int>(at.x) - 2, static_cast<int>(at.y) - 2, Solid(kOutline));
    ReliefSprite s(letters.width, letters.height, 7);
    // The relief counts from the letters' own corner, while the paints are laid out in canvas
    // coordinates; adding `at` converts between them. Without it the colour gradients would be
    // displaced.
    s.Paint(
        ShapeOfMask(letters, {0, 0}), [&](Vec2 p) { return paint(p + at); }, {height, bevel, Rise::Round},
        0.5f);
    Canvas lit = s.Lit();
    for (int y = 0; y < letters.height; ++y)
        for (int x = 0; x < letters.width; ++x) {
            float a = letters.At(x, y);
            if (a <= 0) continue;
            int cx = static_cast<int>(at.x) + x, cy = static_cast<int>(at.y) + y;
            if (cx < 0 || cy < 0 || cx >= c.Width() || cy >= c.Height()) continue;
            Rgb below = c.Colour(cx, cy);
            // Blends by the letters' coverage over the rim painted before, so soft letter edges
            // run into the dark outline. Taking the larger alpha keeps an opaque canvas opaque.
            c.Colour(cx, cy) = Mix(below, lit.Colour(x, y), a);
            c.Alpha(cx, cy) = std::max(c.Alpha(cx, cy), a);
        }
}

}  // namespace

void PaintTitle(Canvas& c, std::string_view text, Rect box) {
    float boxW = box.x1 - box.x0, boxH = box.y1 - box.y0;
    // The largest size whose capitals fit the box.
    int size = static_cast<int>(boxH * 1.4f);
    Mask letters;
    // Shrinks by a sixteenth, rounded down, until the inked letters fit: 100, 93, 87 and so on. If
    // no size above 6 fits, the last one tried is used.
    for (; size > 6; size = size * 15 / 16) {
        Font font(Face::Sans, size);
        letters = font.Line(text);
        // Crop to the inked rows.
        int top = letters.height, bottom = 0;
        for (int y = 0; y < letters.height; ++y)
            for (int x = 0; x < letters.width; ++x)
                if (letters.At(x, y) > 0) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // Only empty rows are cut, not columns. Both the fit test and the centring then go by the
        // ink, not by the font's line height.
        Mask cropped(letters.width, bottom - top + 1);
        for (int y = 0; y < cropped.height; ++y)
            for (int x = 0; x < cropped.width; ++x) cropped.At(x, y) = letters.At(x, y + top);
        letters = cropped;
        if (letters.width <= boxW && letters.height <= boxH) break;
    }
    Vec2 at{box.x0 + (boxW - static_cast<float>(letters.width)) / 2,
            box.y0 + (boxH - static_cast<float>(letters.height)) / 2};
    float top = at.y, height = static_cast<float>(letters.height);
    uint32_t seed = SeedOf("fire");
    // Fire: white-yellow at the top, through orange to red at the foot, with flames licking upward.
    Paint fire = [top, height, seed](Vec2 p) {
        // Heat falls from 1.05 at the top to 0.05 at the foot, and the noise shifts it. Halfway
        // down with flame 0.2 it is 1.05 - 0.5 + 0.07 = 0.62, close to orange. Noise scales follow
        // the letter height, so flames keep their proportions at any size.
        float t = (p.y - top) / height;
        float flame = Fbm(p.x / (height * 0.18f), (p.y + 0.0f) / (height * 0.35f), 0, 3, seed);
        float heat = Clamp01(1.05f - t + 0.35f * flame);
        return Ramp({{0.0f, Bytes(120, 20, 6)},
                     {0.35f, Bytes(210, 60, 14)},
                     {0.65f, Bytes(250, 140, 30)},
                     {0.9f, Bytes(255, 220, 110)},
                     {1.0f, Bytes(255, 246, 200)}},
                    heat);
    };
    // The lower limits keep small titles in visible relief: letters 20 pixels high would get a
    // height of 2.4 and are raised to 3.
    PaintLetters(c, letters, at, fire, std::max(3.0f, height * 0.12f), std::max(2.0f, height * 0.1f));
}

void PaintCaption(Canvas& c, std::string_view text, Vec2 centre, int pixelSize, Rgb colour) {
    Font font(Face::Sans, pixelSize);
    Mask letters = font.Line(text);
    // Rounded because PaintLetters cuts positions to whole pixels. The vertical place uses the
    // font's measures, not the ink, so captions of one size and centre start on the same row
    // whatever their letters.
    Vec2 at{std::round(centre.x - static_cast<float>(letters.width) / 2),
            std::round(centre.y - static_cast<float>(font.Ascender() + font.Descender()) / 2)};
    PaintLetters(c, letters, at,
                 LinearPaint(at, at + Vec2{0, static_cast<float>(letters.height)},
                             [colour](float t) { return Mix(colour * 1.15f, colour * 0.8f, t); }),
                 2, 1.5f);
}

Rgb PlanetSurface(Vec2 p, uint32_t seed) {
    float h = Fbm(p.x / 90, p.y / 40, 0, 5, seed);
    // Samples one pixel to the right and one below give the slopes for the light.
    float hx = Fbm((p.x + 1) / 90, p.y / 40, 0, 5, seed), hy = Fbm(p.x / 90, (p.y + 1) / 40, 0, 5, seed);
    float ridge = 1 - std::abs(Fbm(p.x / 50, p.y / 22, 0, 3, seed + 7));
    Surface light = Light((hx - h) * 60, (hy - h) * 60);
    Rgb rock = Ramp({{0.0f, Bytes(110, 44, 16)}, {0.5f, Bytes(196, 92, 34)}, {1.0f, Bytes(236, 150, 70)}},
                    Clamp01(0.5f + h));
    // Darkens thin veins where the second noise passes through zero. At a noise of 0.075 ridge is
    // 0.925, halfway up the step, so 17.5% of the dark tone is mixed in.
    rock = Mix(rock, Bytes(90, 36, 16), 0.35f * SmoothStep(0.85f, 1.0f, ridge));
    return Clamp01(rock * Brightness(light.diffuse));
}

}  // namespace pictures
