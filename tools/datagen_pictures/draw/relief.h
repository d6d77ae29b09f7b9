// Objects seen from above, drawn as colour plus height: the height gives the shading under one light
// from the top left, the self-shadows, the dark crevices, and later the shadows cast at each hour.
#pragma once

#include <vector>

#include "tools/datagen_pictures/draw/canvas.h"

namespace pictures {

struct Material {
    Rgb albedo;
    float shine = 0.15f;  // strength of the highlight
    float grain = 0;      // noise on the colour, 0.1 is a light mottle
};

// How a shape rises: to `height` pixels over `bevel` pixels from its edge. Round rises like a dome or
// a cylinder; Flat like a slab with chamfered sides. OnTop adds to what lies below instead of replacing it.
struct Rise {
    float height = 0;
    float bevel = 0;
    enum Profile { Flat, Round } profile = Flat;
    bool onTop = false;
};

class ReliefSprite {
  public:
    ReliefSprite(int w, int h, uint32_t seed);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Outside the picture the border continues, so a wall arm running off the edge stays open there.
    float Cover(int x, int y) const { return alpha_[Clamped(x, y)]; }
    float Elevation(int x, int y) const { return height_map_[Clamped(x, y)]; }

    void Paint(const Shape& s, const Material& m, const Rise& rise);
    void Paint(const Shape& s, const pictures::Paint& albedo, const Rise& rise, float shine = 0.15f);
    // A surface whose height is given at every point (tilted panels, ramps, bowls).
    void PaintSurface(const Shape& s, const pictures::Paint& albedo, const std::function<float(Vec2)>& height,
                      float shine = 0.15f);
    // Light of its own (lamps, lenses, glowing spice), not shaded.
    void Glow(const Shape& s, Rgb colour, float amount = 1);

    // Shaded colours; the coverage is kept for the colour key.
    Canvas Lit() const;

  private:
    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + x; }
    // Paints the shape with its colour and, at depth d inside it, the height top(p, d).
    void Apply(const Shape& s, const pictures::Paint& albedo, float shine,
               const std::function<float(Vec2, float, float)>& top);
    size_t Clamped(int x, int y) const {
        return Index(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
    }

    int width_, height_;
    uint32_t seed_;
    std::vector<Rgb> albedo_, glow_;
    std::vector<float> alpha_, height_map_, shine_;
};

}  // namespace pictures
