#include "game/play/interface/camera/camera_limits.h"

namespace play {
namespace {

constexpr float kViewSide = 768;  // design units of the map view, both ways
constexpr float kTopBar = 32;
constexpr float kCellPixels = 32;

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

}  // namespace play
