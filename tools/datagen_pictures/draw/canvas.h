// A picture being drawn: straight-alpha colours in floats, painted with shapes and masks, and turned into
// the file's pixels at the end.
#pragma once

#include <functional>
#include <vector>

#include "runtime/core/image.h"
#include "tools/datagen_pictures/draw/colour.h"
#include "tools/datagen_pictures/draw/shapes.h"

namespace pictures {

// A colour for every point: textures and gradients.
using Paint = std::function<Rgb(Vec2)>;

// Coverage values 0..1 on a grid, such as rendered text.
struct Mask {
    int width = 0, height = 0;
    std::vector<float> v;

    Mask() = default;
    Mask(int w, int h) : width(w), height(h), v(static_cast<size_t>(w) * static_cast<size_t>(h), 0.0f) {}
    float At(int x, int y) const { return v[static_cast<size_t>(y) * width + x]; }
    float& At(int x, int y) { return v[static_cast<size_t>(y) * width + x]; }
    // The coverage anywhere: 0 outside the mask.
    float Sample(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : At(x, y); }
};
// The mask grown by r pixels in every direction (a round brush).
Mask Dilated(const Mask& m, float r);
Mask Blurred(const Mask& m, int radius);

class Canvas {
  public:
    Canvas(int w, int h, Rgb fill = {}, float alpha = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb& Colour(int x, int y) { return colour_[Index(x, y)]; }
    Rgb Colour(int x, int y) const { return colour_[Index(x, y)]; }
    float& Alpha(int x, int y) { return alpha_[Index(x, y)]; }
    float Alpha(int x, int y) const { return alpha_[Index(x, y)]; }

    // Paints over what is there, weighted by coverage and opacity.
    void Fill(const Shape& s, Rgb c, float opacity = 1);
    void Fill(const Shape& s, const Paint& paint, float opacity = 1);
    // Every pixel, opaque.
    void FillAll(const Paint& paint);
    // A mask placed with its top-left corner at (x, y).
    void FillMask(const Mask& m, int x, int y, const Paint& paint, float opacity = 1);

    // The pixels as they are, alpha ignored.
    rt::Image Opaque() const;
    // For pictures with the black colour key: what is covered less than half is (0,0,0), everything else
    // keeps at least 1 in every channel, so no shown pixel turns transparent.
    rt::Image Keyed() const;

  private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + x; }
    void Blend(int x, int y, Rgb c, float a);
    template <class F>
    void ForBounds(const Rect& r, F f);

    int width_, height_;
    std::vector<Rgb> colour_;
    std::vector<float> alpha_;
};

// Radial and linear ramps as paints.
Paint RadialPaint(Vec2 centre, float radius, std::function<Rgb(float)> ramp);
Paint LinearPaint(Vec2 from, Vec2 to, std::function<Rgb(float)> ramp);
inline Paint Solid(Rgb c) {
    return [c](Vec2) { return c; };
}

}  // namespace pictures
