// Colours, points and rectangles of the screen layer.
#pragma once

#include <cstdint>

#include "runtime/core/image.h"

namespace rt {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

// Rgb holds no alpha; the result's alpha is what Argb gives for three channels.
constexpr uint32_t ToArgb(Rgb c) {
    return Argb(c.r, c.g, c.b);
}
// Drops the alpha byte, so ToArgb cannot restore it.
constexpr Rgb RgbOf(uint32_t argb) {
    return {RedOf(argb), GreenOf(argb), BlueOf(argb)};
}

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(Point, Point) = default;
};

// FontAtlas::Layout takes a cell whose w is 0, the default, as nothing to draw.
struct Rect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
    friend bool operator==(Rect, Rect) = default;
};

}  // namespace rt
