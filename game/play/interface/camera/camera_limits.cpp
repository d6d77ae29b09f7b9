#include "game/play/interface/camera/camera_limits.h"

#include <algorithm>
#include <cmath>

namespace play {
namespace {

constexpr float kViewSide = 768;  // design units of the map view, both ways
constexpr float kTopBar = 32;
constexpr float kCellPixels = 32;
constexpr float kStartZoom = 1.0f;

float FiniteOrZero(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

}  // namespace

void ApplyCameraLimits(game::Session& game) {
    game::Camera& camera = game.Camera;
    const float zoom = game.Display.Zoom;
    const World& world = *game.World;
    if (camera.CameraX > 0) camera.CameraX = 0;
    const float leftmost = -static_cast<float>(world.MapWidth) * kCellPixels + kViewSide / zoom;
    if (camera.CameraX < leftmost) camera.CameraX = leftmost;
    const float lowest = kTopBar / zoom;
    if (camera.CameraY > lowest) camera.CameraY = lowest;
    const float highest = -static_cast<float>(world.MapHeight) * kCellPixels + kViewSide / zoom;
    if (camera.CameraY < highest) camera.CameraY = highest;
}

float ZoomInRange(float zoom) {
    return std::isnan(zoom) ? kStartZoom : std::clamp(zoom, kMinZoom, kMaxZoom);
}

void SetZoom(game::Display& display, float zoom) {
    display.Zoom = ZoomInRange(zoom);
    display.ZoomScale = display.ScreenScale * display.Zoom;
}

void BringViewIntoRange(game::Session& game) {
    game::Display& display = game.Display;
    SetZoom(display, display.Zoom);
    game.Camera = {FiniteOrZero(game.Camera.CameraX), FiniteOrZero(game.Camera.CameraY)};
}

}  // namespace play
