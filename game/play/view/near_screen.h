// Whether a point of the map view lies near enough to the view to count as on the screen.
#pragma once

#include <cstdint>

#include "runtime/core/numbers.h"

namespace play {

// (x, y) in screen pixels; near means within one screen height of the middle of the square map view on
// both axes, from half a height before the view to one and a half heights beyond it.
constexpr bool IsNearScreen(int32_t screenHeight, int32_t x, int32_t y) {
    const int64_t middle = rt::Half(screenHeight);
    const int64_t dx = x - middle;
    const int64_t dy = y - middle;
    return (dx < 0 ? -dx : dx) <= screenHeight && (dy < 0 ? -dy : dy) <= screenHeight;
}

}  // namespace play
