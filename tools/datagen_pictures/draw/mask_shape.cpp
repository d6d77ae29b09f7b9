/*
 * Turns a coverage mask into a signed distance shape: negative inside, positive outside. Two
 * distance grids, one for each side of the 0.5 coverage line, are merged into one field, which the
 * shape's distance function then samples with bilinear interpolation. Close to the edge it uses
 * the mask's own coverage instead, so antialiased text keeps its smooth outline while the deeper
 * values serve bevels.
 */
#include "tools/datagen_pictures/draw/mask_shape.h"

#include <cmath>
#include <memory>

namespace pictures {
namespace {

// Distances to the nearest pixel of the other side, by two chamfer passes (3-4 weights).
std::vector<float> Chamfer(const Mask& m, bool inside) {
    const float far = 1e6f;
    int w = m.width, h = m.height;
    std::vector<float> d(static_cast<size_t>(w) * h);
    auto at = [&](int x, int y) -> float& { return d[static_cast<size_t>(y) * w + x]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) at(x, y) = ((m.Sample(x, y) >= 0.5f) == inside) ? far : 0.0f;
    auto relax = [&](int x, int y, int dx, int dy, float cost) {
        int nx = x + dx, ny = y + dy;
        // Beyond the grid counts as empty: a glyph touching the border has its edge there, and
        // when measuring outside, the border offers no nearby target.
        float other = (nx < 0 || ny < 0 || nx >= w || ny >= h) ? (inside ? 0.0f : far) : at(nx, ny);
        at(x, y) = std::min(at(x, y), other + cost);
    };
    // This pass carries distances right and down, the next one left and up. Each reads neighbours
    // already updated in the same pass, so the loop directions must match the offsets.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            relax(x, y, -1, 0, 1);
            relax(x, y, 0, -1, 1);
            relax(x, y, -1, -1, 1.4142f);
            relax(x, y, 1, -1, 1.4142f);
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            relax(x, y, 1, 0, 1);
            relax(x, y, 0, 1, 1);
            relax(x, y, 1, 1, 1.4142f);
            relax(x, y, -1, 1, 1.4142f);
        }
    return d;
}

}  // namespace

Shape ShapeOfMask(const Mask& mask, Vec2 at) {
    auto field = std::make_shared<std::vector<float>>(mask.v.size());
    std::vector<float> in = Chamfer(mask, true), out = Chamfer(mask, false);
    // Shifts by half a pixel to put the edge between two pixel centres: a pixel next to the other
    // side gets -0.5 or 0.5, one three steps deep gets -2.5.
    for (size_t i = 0; i < field->size(); ++i) (*field)[i] = in[i] > 0 ? -(in[i] - 0.5f) : out[i] - 0.5f;
    // The lambda owns its copy of the mask, so the shape stays valid after the caller's mask is
    // gone.
    auto source = std::make_shared<Mask>(mask);
    auto distance = [field, source, at](Vec2 p) {
        // Field values belong to pixel centres, hence the extra 0.5: with the mask at x = 10,
        // point 12.5 hits column 2 exactly.
        float fx = p.x - at.x - 0.5f, fy = p.y - at.y - 0.5f;
        int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
        float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
        auto sample = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= source->width || y >= source->height) return 2.0f;
            return (*field)[static_cast<size_t>(y) * source->width + x];
        };
        auto coverage = [&](int x, int y) { return source->Sample(x, y); };
        float d = (sample(x0, y0) * (1 - tx) + sample(x0 + 1, y0) * tx) * (1 - ty) +
                  (sample(x0, y0 + 1) * (1 - tx) + sample(x0 + 1, y0 + 1) * tx) * ty;
        if (std::abs(d) < 1.0f) {
            // Near the edge the rendered coverage is finer than the chamfer distance.
            float c = (coverage(x0, y0) * (1 - tx) + coverage(x0 + 1, y0) * tx) * (1 - ty) +
                      (coverage(x0, y0 + 1) * (1 - tx) + coverage(x0 + 1, y0 + 1) * tx) * ty;
            // Coverage computed as 0.5 - d, as in ReliefSprite::Apply, gives back exactly c.
            return 0.5f - c;
        }
        return d;
    };
    // One pixel of margin leaves room for the interpolated edge, which reaches half a pixel beyond
    // the mask.
    Rect bounds{at.x - 1, at.y - 1, at.x + static_cast<float>(mask.width) + 1,
                at.y + static_cast<float>(mask.height) + 1};
    return {distance, bounds};
}

}  // namespace pictures
