// Drawing into pictures held on the CPU. Everything is clipped to the picture.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "runtime/core/image.h"
#include "runtime/media/draw_types.h"

namespace rt {

void FillImageRect(Image& dst, Rect rect, Rgb colour);
// Copies the part of src (clipped to src) with its top-left corner at (x, y); with a key, pixels of that
// colour are left out. src and dst are different pictures.
void BlitImage(Image& dst, int32_t x, int32_t y, const Image& src, Rect part, const Rgb* key);
// Lays a coverage mask (0 none to 255 full, rows of pitch bytes) in colour over dst.
void BlendMask(Image& dst, int32_t x, int32_t y, const uint8_t* mask, int32_t w, int32_t h, int32_t pitch,
               Rgb colour);
void DrawImageLine(Image& dst, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Rgb colour);

// The points of the line from (x1, y1) towards (x2, y2) that lie inside clip, in order; the end point is not
// one of them. Point k along the major axis lies k steps from the start, with the minor axis rounded to the
// nearest (halves away from the start), so the clipped walk costs only the points inside.
template <class Plot>
void ForEachLinePoint(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Rect clip, Plot&& plot) {
    const int64_t dx = std::llabs(int64_t{x2} - x1);
    const int64_t dy = std::llabs(int64_t{y2} - y1);
    const bool xMajor = dx >= dy;
    const int64_t major = xMajor ? dx : dy;
    const int64_t minor = xMajor ? dy : dx;
    if (major == 0 || clip.w <= 0 || clip.h <= 0) return;
    const int64_t majorStart = xMajor ? x1 : y1;
    const int64_t minorStart = xMajor ? y1 : x1;
    const int64_t majorStep = (xMajor ? x2 > x1 : y2 > y1) ? 1 : -1;
    const int64_t minorStep = (xMajor ? y2 > y1 : x2 > x1) ? 1 : -1;
    const int64_t majorLo = xMajor ? clip.x : clip.y;
    const int64_t majorHi = majorLo + (xMajor ? clip.w : clip.h) - 1;
    const int64_t minorLo = xMajor ? clip.y : clip.x;
    const int64_t minorHi = minorLo + (xMajor ? clip.h : clip.w) - 1;
    // k * minor can pass 2^63 for coordinates far apart.
    __extension__ using Wide = __int128;
    auto minorAt = [&](int64_t k) {
        return static_cast<int64_t>((2 * Wide{k} * minor + major) / (2 * Wide{major}));
    };

    int64_t kLo = majorStep > 0 ? majorLo - majorStart : majorStart - majorHi;
    int64_t kHi = majorStep > 0 ? majorHi - majorStart : majorStart - majorLo;
    if (kLo < 0) kLo = 0;
    if (kHi > major - 1) kHi = major - 1;
    // minorAt never falls as k grows: find the steps whose minor offset lies within [want, wantHi].
    const int64_t want = minorStep > 0 ? minorLo - minorStart : minorStart - minorHi;
    const int64_t wantHi = minorStep > 0 ? minorHi - minorStart : minorStart - minorLo;
    // The first step of lo..hi where pred holds (hi + 1 when none); pred turns true once and stays so.
    auto first = [](int64_t lo, int64_t hi, auto pred) {
        for (++hi; lo < hi;) {
            const int64_t mid = lo + (hi - lo) / 2;
            if (pred(mid))
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    kLo = first(kLo, kHi, [&](int64_t k) { return minorAt(k) >= want; });
    kHi = first(kLo, kHi, [&](int64_t k) { return minorAt(k) > wantHi; }) - 1;
    for (int64_t k = kLo; k <= kHi; ++k) {
        const int64_t m = majorStart + majorStep * k;
        const int64_t n = minorStart + minorStep * minorAt(k);
        if (xMajor)
            plot(static_cast<int32_t>(m), static_cast<int32_t>(n));
        else
            plot(static_cast<int32_t>(n), static_cast<int32_t>(m));
    }
}

}  // namespace rt
