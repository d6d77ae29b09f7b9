/*
 * Draws into CPU images by clipping the target area first and then walking only the pixels that
 * remain, so the inner loops carry no bounds checks. Fills, blits and masks share Clip for this,
 * while lines leave the clipping to ForEachLinePoint.
 */
#include "runtime/media/raster.h"

#include <algorithm>

namespace rt {
namespace {

// The rectangle clipped to 0..width, 0..height, computed wide so that no coordinate overflows.
struct Span2D {
    int32_t x0, y0, x1, y1;  // x1 and y1 exclusive
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

// A rectangle wholly outside collapses onto the border and comes out empty: x 120 with w 10 in a
// width of 100 gives x0 = x1 = 100.
Span2D Clip(int64_t x, int64_t y, int64_t w, int64_t h, int64_t width, int64_t height) {
    return {static_cast<int32_t>(std::clamp<int64_t>(x, 0, width)),
            static_cast<int32_t>(std::clamp<int64_t>(y, 0, height)),
            static_cast<int32_t>(std::clamp<int64_t>(x + w, 0, width)),
            static_cast<int32_t>(std::clamp<int64_t>(y + h, 0, height))};
}

uint8_t Mix(uint32_t over, uint32_t under, uint32_t a) {
    // Adding 127 rounds to the nearest: over 10, under 0 and a 15 give (150 + 127) / 255 = 1,
    // where plain division would give 0.
    return static_cast<uint8_t>((over * a + under * (255 - a) + 127) / 255);
}

}  // namespace

void FillImageRect(Image& dst, Rect r, Rgb colour) {
    if (r.w <= 0 || r.h <= 0) return;
    const Span2D s = Clip(r.x, r.y, r.w, r.h, dst.width, dst.height);
    const uint32_t p = ToArgb(colour);
    for (int32_t y = s.y0; y < s.y1; ++y) std::fill(&dst.At(s.x0, y), &dst.At(s.x0, y) + (s.x1 - s.x0), p);
}

void BlitImage(Image& dst, int32_t x, int32_t y, const Image& src, Rect part, const Rgb* key) {
    if (part.w <= 0 || part.h <= 0) return;
    const Span2D from = Clip(part.x, part.y, part.w, part.h, src.width, src.height);
    if (from.Empty()) return;
    // Where the clipped source part lands, then that clipped to the destination.
    const int64_t toX = int64_t{x} + (from.x0 - int64_t{part.x});
    // What clipping cut from the source shifts the landing point by the same amount: part.x -3
    // drawn at x 10 lands from 13.
    const int64_t toY = int64_t{y} + (from.y0 - int64_t{part.y});
    const Span2D to = Clip(toX, toY, from.x1 - from.x0, from.y1 - from.y0, dst.width, dst.height);
    const uint32_t keyArgb = key ? ToArgb(*key) & 0xFFFFFFu : 0;
    for (int32_t ty = to.y0; ty < to.y1; ++ty) {
        const int32_t sy = static_cast<int32_t>(from.y0 + (ty - toY));
        for (int32_t tx = to.x0; tx < to.x1; ++tx) {
            const uint32_t p = src.At(static_cast<int32_t>(from.x0 + (tx - toX)), sy);
            if (key && (p & 0xFFFFFFu) == keyArgb) continue;
            // Copied pixels become opaque whatever alpha byte the source held.
            dst.At(tx, ty) = p | 0xFF000000u;
        }
    }
}

void BlendMask(Image& dst, int32_t x, int32_t y, const uint8_t* mask, int32_t w, int32_t h, int32_t pitch,
               Rgb colour) {
    const Span2D to = Clip(x, y, w, h, dst.width, dst.height);
    for (int32_t ty = to.y0; ty < to.y1; ++ty) {
        // Mask positions count from the unclipped corner: with x -5, the first visible column 0
        // reads row[5].
        const uint8_t* row = mask + static_cast<ptrdiff_t>(ty - y) * pitch;
        for (int32_t tx = to.x0; tx < to.x1; ++tx) {
            const uint32_t a = row[tx - x];
            if (a == 0) continue;
            uint32_t& p = dst.At(tx, ty);
            p = Argb(Mix(colour.r, RedOf(p), a), Mix(colour.g, GreenOf(p), a), Mix(colour.b, BlueOf(p), a));
        }
    }
}

void DrawImageLine(Image& dst, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Rgb colour) {
    const uint32_t p = ToArgb(colour);
    ForEachLinePoint(x1, y1, x2, y2, Rect{0, 0, dst.width, dst.height},
                     [&](int32_t x, int32_t y) { dst.At(x, y) = p; });
}

}  // namespace rt
