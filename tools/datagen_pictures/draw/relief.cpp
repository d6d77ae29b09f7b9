/*
 * Builds a sprite as a small height field and lights it at the end. Paint and PaintSurface both go
 * through Apply, which layers colour, shine, height and coverage per pixel, while Glow adds light
 * on top. Lit then derives slopes, shadows and crevices from the finished heights, so it belongs
 * after all painting. Calls are order dependent: later shapes cover earlier ones and their glow.
 */
#include "tools/datagen_pictures/draw/relief.h"

#include <cmath>

#include "tools/datagen_pictures/draw/lighting.h"
#include "tools/datagen_pictures/draw/noise.h"

namespace pictures {
namespace {

const Rgb kOutline = Bytes(22, 17, 12);

// Height at a given depth inside the edge, level once the depth reaches the bevel width. With
// height 10, bevel 4 and depth 1, the straight profile gives 2.5 and the round one, a quarter
// circle, about 6.6.
float RiseAt(const Rise& r, float depth) {
    if (r.bevel <= 0) return r.height;
    float t = Clamp01(depth / r.bevel);
    if (r.profile == Rise::Round) t = std::sqrt(1 - (1 - t) * (1 - t));
    return r.height * t;
}

}  // namespace

ReliefSprite::ReliefSprite(int w, int h, uint32_t seed)
    : width_(w),
      height_(h),
      seed_(seed),
      albedo_(static_cast<size_t>(w) * h),
      glow_(static_cast<size_t>(w) * h),
      alpha_(static_cast<size_t>(w) * h, 0.0f),
      height_map_(static_cast<size_t>(w) * h, 0.0f),
      shine_(static_cast<size_t>(w) * h, 0.0f) {}

void ReliefSprite::Paint(const Shape& s, const Material& m, const Rise& rise) {
    // Derived from the sprite's seed alone, so the grain runs on across all shapes of one sprite
    // but differs between sprites with other seeds.
    uint32_t grainSeed = Hash(seed_, SeedOf("grain"));
    Paint(
        s,
        [m, grainSeed](Vec2 p) {
            if (m.grain <= 0) return m.albedo;
            float n = Fbm(p.x / 3.0f, p.y / 3.0f, 0, 2, grainSeed);
            return m.albedo * (1 + m.grain * n);
        },
        rise, m.shine);
}

void ReliefSprite::Paint(const Shape& s, const pictures::Paint& albedo, const Rise& rise, float shine) {
    Apply(s, albedo, shine, [&rise](Vec2, float depth, float below) {
        float top = RiseAt(rise, depth);
        // Over a part of height 5, a rise of 3 gives 8 when stacked, or 3 when measured from the
        // ground, which can also cut into what is there.
        return rise.onTop ? below + top : top;
    });
}

void ReliefSprite::PaintSurface(const Shape& s, const pictures::Paint& albedo,
                                const std::function<float(Vec2)>& height, float shine) {
    Apply(s, albedo, shine, [&height](Vec2 p, float, float) { return height(p); });
}

// Shared painting step. It reads the signed distance directly because it needs both values:
// coverage from the edge and depth for the height.
void ReliefSprite::Apply(const Shape& s, const pictures::Paint& albedo, float shine,
                         const std::function<float(Vec2, float, float)>& top) {
    int x0 = std::max(0, static_cast<int>(std::floor(s.bounds.x0)));
    int y0 = std::max(0, static_cast<int>(std::floor(s.bounds.y0)));
    int x1 = std::min(width_, static_cast<int>(std::ceil(s.bounds.x1)));
    int y1 = std::min(height_, static_cast<int>(std::ceil(s.bounds.y1)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            float d = s.distance(p);
            float cov = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cov <= 0) continue;
            size_t i = Index(x, y);
            float h = top(p, std::max(0.0f, -d), height_map_[i]);
            float below = alpha_[i] * (1 - cov);
            float out = cov + below;
            albedo_[i] = (albedo(p) * cov + albedo_[i] * below) * (1 / out);
            shine_[i] = (shine * cov + shine_[i] * below) / out;
            // New paint hides the glow beneath it, so Glow has to follow the paint it should shine
            // on.
            glow_[i] = glow_[i] * (1 - cov);
            // Heights are mixed by coverage too, so an edge does not jump: covering a quarter of a
            // ground pixel with height 8 gives 2.
            height_map_[i] += (h - height_map_[i]) * cov;
            alpha_[i] = out;
        }
    }
}

// Adds light without touching coverage or height. Sums may exceed 1 until Lit clamps them, and a
// glow on unpainted pixels does not show.
void ReliefSprite::Glow(const Shape& s, Rgb colour, float amount) {
    int x0 = std::max(0, static_cast<int>(std::floor(s.bounds.x0)));
    int y0 = std::max(0, static_cast<int>(std::floor(s.bounds.y0)));
    int x1 = std::min(width_, static_cast<int>(std::ceil(s.bounds.x1)));
    int y1 = std::min(height_, static_cast<int>(std::ceil(s.bounds.y1)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float cov = s.Coverage({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}) * amount;
            if (cov > 0) glow_[Index(x, y)] = glow_[Index(x, y)] + colour * cov;
        }
}

Canvas ReliefSprite::Lit() const {
    // Heights smoothed over a few pixels: a pixel below its surroundings lies in a crevice.
    std::vector<float> blur(height_map_.size());
    {
        Mask h(width_, height_);
        h.v = height_map_;
        // Two box passes reach 6 pixels each way and weigh near pixels more than far ones.
        blur = Blurred(Blurred(h, 3), 3).v;
    }
    Canvas out(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            size_t i = Index(x, y);
            float a = alpha_[i];
            out.Alpha(x, y) = a;
            if (a <= 0) continue;
            // Slopes are half the difference between the neighbours on either side.
            Surface surface = Light((Elevation(x + 1, y) - Elevation(x - 1, y)) * 0.5f,
                                    (Elevation(x, y + 1) - Elevation(x, y - 1)) * 0.5f);
            // Shadow of higher parts toward the light.
            float h0 = height_map_[i];
            float lit = 1;
            // Walks toward the light one pixel of ground at a time while the ray climbs about 1.19
            // per step. A part 10 higher and 5 steps away stands about 4 above the ray and shadows
            // fully; one only 0.5 above it takes a quarter of the light. Parts more than 14 steps
            // away cast nothing here.
            for (int step = 1; step <= 14 && lit > 0; ++step) {
                float t = static_cast<float>(step);
                int sx =
                    static_cast<int>(std::floor(static_cast<float>(x) + 0.5f + kLightX / kLightGround * t));
                int sy =
                    static_cast<int>(std::floor(static_cast<float>(y) + 0.5f + kLightY / kLightGround * t));
                if (!InBounds(sx, sy)) break;
                float rise = Elevation(sx, sy) - h0 - t * (kLightZ / kLightGround);
                if (rise > 0) lit = std::max(0.0f, lit - rise * 0.5f);
            }
            // Darkens by up to 45 percent, reached when the pixel lies 7 below its surroundings.
            // Raised pixels clamp to 0 and are not brightened.
            float crevice = Clamp01((blur[i] - h0) / 7.0f) * 0.45f;
            float gloss = shine_[i] * surface.highlight * (0.3f + 0.7f * lit);
            // Gloss and glow are added after shading, so a glowing part stays bright in shadow.
            Rgb c = albedo_[i] * (Brightness(surface.diffuse, lit) * (1 - crevice)) + Grey(gloss) + glow_[i];
            out.Colour(x, y) = Clamp01(c);
        }
    }
    // A dark rim around the silhouette keeps the colour-keyed edge crisp on any ground.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // The same half coverage cut as in Canvas::Keyed, so the rim falls on the outermost
            // pixels that stay visible.
            if (alpha_[Index(x, y)] < 0.5f) continue;
            bool edge = Cover(x - 1, y) < 0.5f || Cover(x + 1, y) < 0.5f || Cover(x, y - 1) < 0.5f ||
                        Cover(x, y + 1) < 0.5f;
            if (edge) out.Colour(x, y) = Mix(out.Colour(x, y), kOutline, 0.6f);
        }
    return out;
}

}  // namespace pictures
