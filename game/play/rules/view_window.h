// The part of the map that the screen shows, as far as the rules ask about it: whether something happens
// in sight of the player, and where an effect is placed.
#pragma once

#include <cstdint>

#include "runtime/core/numbers.h"

namespace play {

struct ViewWindow {
    float CameraX = 0;  // the offset of the map view in pixels
    float CameraY = 0;
    float ZoomScale = 1;    // ScreenScale x Zoom
    float ScreenScale = 1;  // screen width / 1024
    int32_t ScreenHeight = 768;
};

// One axis of a world point in pixels: Round(Round(world + camera) x zoomScale).
int32_t MapToScreen(float world, float camera, float zoomScale);
// One axis of an effect's top-left corner. Effects keep their centre in world pixels x ScreenScale.
int32_t EffectToScreen(float position, float size, float camera, float screenScale, float zoom);

// (x, y) in screen pixels; near means within one screen height of the middle of the square map view on
// both axes, from half a height before the view to one and a half heights beyond it.
constexpr bool IsNearScreen(int32_t screenHeight, int32_t x, int32_t y) {
    const int64_t middle = rt::Half(screenHeight);
    const int64_t dx = x - middle;
    const int64_t dy = y - middle;
    return (dx < 0 ? -dx : dx) <= screenHeight && (dy < 0 ? -dy : dy) <= screenHeight;
}

}  // namespace play
