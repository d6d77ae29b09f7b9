#include "game/play/interface/camera/wheel_zoom.h"

#include <cmath>

#include "game/assets/graphics_catalogue.h"
#include "game/play/interface/camera/camera_limits.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr float kZoomStep = 0.25f;  // a notch

}  // namespace

int32_t ZoomShift(float old, float zoom, int32_t screenHeight) {
    const float divisor = std::fabs(1 - old - zoom);
    if (divisor == 0) return 0;
    const auto h = static_cast<float>(screenHeight);
    return rt::Round((h * old - h * zoom) / divisor);
}

void ApplyWheelZoom(game::Session& game) {
    const int32_t notches = game.Input != nullptr ? game.Input->WheelMove() : 0;
    game::Display& display = game.Display;
    const float old = display.Zoom;
    const float zoom = ZoomInRange(old + static_cast<float>(notches) * kZoomStep);
    if (zoom == old) return;
    SetZoom(display, zoom);
    const float half = static_cast<float>(ZoomShift(old, display.Zoom, display.ScreenHeight)) / 2;
    game.Camera.CameraX += half;
    game.Camera.CameraY += half;
    if (game.Screen == nullptr) return;
    game::SizeZoomedSprites(*game.Screen, display.ZoomScale);
    game::SizeShadowSprites(game);
}

}  // namespace play
