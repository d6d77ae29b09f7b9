/*
 * Holds the drawing surface and the mask filters used with it. Shapes, masks and paints all end in
 * the same blending step, which keeps colour and alpha separate, so later calls lie over earlier
 * ones. Opaque or Keyed then converts the float pixels to bytes without changing the canvas.
 * Paints are evaluated at pixel centres in canvas coordinates.
 */
#include "tools/datagen_pictures/draw/canvas.h"

#include <cmath>

namespace pictures {

// Takes the strongest weighted coverage under a round brush with a soft rim. For r = 1.5 a
// neighbour at distance 1 counts fully, a diagonal one about 0.59, and one at distance 2 not at
// all. The result is larger by ceil(r) on every side, so the caller must place it that much
// further up and left.
Mask Dilated(const Mask& m, float r) {
    int reach = static_cast<int>(std::ceil(r));
    Mask out(m.width + 2 * reach, m.height + 2 * reach);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            float best = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
                    float w = Clamp01(r + 0.5f - d);
                    if (w > 0) best = std::max(best, w * m.Sample(x - reach + dx, y - reach + dy));
                }
            }
            out.At(x, y) = best;
        }
    }
    return out;
}

// Averages along rows, then along columns, which equals a square average at far less cost. Outside
// samples count as 0 but the divisor stays the same, so coverage fades at the border: with radius
// 3, the first pixel of a full row gets 4/7. The size does not grow.
Mask Blurred(const Mask& m, int radius) {
    Mask tmp(m.width, m.height), out(m.width, m.height);
    float n = static_cast<float>(2 * radius + 1);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            float s = 0;
            for (int d = -radius; d <= radius; ++d) s += m.Sample(x + d, y);
            tmp.At(x, y) = s / n;
        }
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            float s = 0;
            for (int d = -radius; d <= radius; ++d) s += tmp.Sample(x, y + d);
            out.At(x, y) = s / n;
        }
    return out;
}

Canvas::Canvas(int w, int h, Rgb fill, float alpha)
    : width_(w),
      height_(h),
      colour_(static_cast<size_t>(w) * static_cast<size_t>(h), fill),
      alpha_(static_cast<size_t>(w) * static_cast<size_t>(h), alpha) {}

void Canvas::Blend(int x, int y, Rgb c, float a) {
    // Also prevents a division by zero when both the new and the old alpha are 0.
    if (a <= 0) return;
    size_t i = Index(x, y);
    float below = alpha_[i] * (1 - a);
    float out = a + below;
    // Dividing by the combined alpha keeps the colour unmultiplied. Half coverage over alpha 0.5
    // gives alpha 0.75, with the new colour weighing two thirds.
    colour_[i] = (c * a + colour_[i] * below) * (1 / out);
    alpha_[i] = out;
}

// Visits the pixels touched by the box, clipped to the canvas, and passes each one's centre.
// Bounds from 2.3 to 5.1 visit pixels 2 to 5. A shape's bounds must enclose all of its coverage,
// or the rest is cut off.
template <class F>
void Canvas::ForBounds(const Rect& r, F f) {
    int x0 = std::max(0, static_cast<int>(std::floor(r.x0))),
        y0 = std::max(0, static_cast<int>(std::floor(r.y0)));
    int x1 = std::min(width_, static_cast<int>(std::ceil(r.x1))),
        y1 = std::min(height_, static_cast<int>(std::ceil(r.y1)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            f(x, y, Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
}

void Canvas::Fill(const Shape& s, Rgb c, float opacity) {
    ForBounds(s.bounds, [&](int x, int y, Vec2 p) { Blend(x, y, c, s.Coverage(p) * opacity); });
}

void Canvas::Fill(const Shape& s, const Paint& paint, float opacity) {
    ForBounds(s.bounds, [&](int x, int y, Vec2 p) {
        float a = s.Coverage(p) * opacity;
        // Skips the paint call where nothing shows, since a paint may be a costly texture.
        if (a > 0) Blend(x, y, paint(p), a);
    });
}

void Canvas::FillAll(const Paint& paint) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            colour_[Index(x, y)] = paint({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            alpha_[Index(x, y)] = 1;
        }
}

void Canvas::FillMask(const Mask& m, int ox, int oy, const Paint& paint, float opacity) {
    for (int y = 0; y < m.height; ++y) {
        int cy = oy + y;
        if (cy < 0 || cy >= height_) continue;
        for (int x = 0; x < m.width; ++x) {
            int cx = ox + x;
            if (cx < 0 || cx >= width_) continue;
            float a = m.At(x, y) * opacity;
            // The paint gets canvas coordinates, not mask coordinates, so a texture stays in place
            // when the mask moves.
            if (a > 0)
                Blend(cx, cy, paint({static_cast<float>(cx) + 0.5f, static_cast<float>(cy) + 0.5f}), a);
        }
    }
}

rt::Image Canvas::Opaque() const {
    rt::Image img(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Rgb c = Colour(x, y);
            img.At(x, y) = rt::Argb(ToByte(c.r), ToByte(c.g), ToByte(c.b));
        }
    return img;
}

rt::Image Canvas::Keyed() const {
    rt::Image img(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Half coverage is the cut because the file has no partial transparency; a covered
            // pure black pixel comes out as (1,1,1).
            if (Alpha(x, y) < 0.5f) {
                img.At(x, y) = rt::Argb(0, 0, 0);
                continue;
            }
            Rgb c = Colour(x, y);
            img.At(x, y) = rt::Argb(std::max<uint8_t>(1, ToByte(c.r)), std::max<uint8_t>(1, ToByte(c.g)),
                                    std::max<uint8_t>(1, ToByte(c.b)));
        }
    return img;
}

// The ramp receives 0 at the centre and 1 at the radius, and values above 1 beyond it, so it must
// handle those itself. The radius must not be 0.
Paint RadialPaint(Vec2 centre, float radius, std::function<Rgb(float)> ramp) {
    return [centre, radius, ramp = std::move(ramp)](Vec2 p) { return ramp(Length(p - centre) / radius); };
}

// Projects the point onto the line, so only the position along it matters: from (0,0) to (10,0),
// the point (2.5,7) gives 0.25. Beyond the ends the value is clamped, and the two ends must
// differ.
Paint LinearPaint(Vec2 from, Vec2 to, std::function<Rgb(float)> ramp) {
    Vec2 d = to - from;
    float len2 = Dot(d, d);
    return [from, d, len2, ramp = std::move(ramp)](Vec2 p) { return ramp(Clamp01(Dot(p - from, d) / len2)); };
}

}  // namespace pictures
