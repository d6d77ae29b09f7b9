// The screen size with the scales from the 1024 x 768 design layout and the map zoom to pixels, the
// loading screen on show, and the offset of the map view.
#pragma once

#include <cstdint>

namespace game {

struct Display {
    int32_t ScreenWidth = 1024;
    int32_t ScreenHeight = 768;
    float ScreenScale = 1.0f;  // ScreenWidth / 1024
    float TextScale = 0.8f;    // ScreenWidth / 1280
    float Zoom = 1.0f;
    float ZoomScale = 1.0f;  // ScreenScale * Zoom
};

// The loading screen on show: its percentage and the flip that showed it; -1 when it is not on.
struct LoadingShown {
    int32_t Percent = -1;
    int32_t Flip = -1;
};

// The offset of the map view in pixels.
struct Camera {
    float CameraX = 0.0f;
    float CameraY = 0.0f;
};

}  // namespace game
