#include "game/play/interface/mouse/drag_box.h"

#include <cstdint>

#include "game/assets/pictures.h"
#include "game/play/rules/view_window.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kDragBoxAlpha = 100;

}  // namespace

void DrawDragBox(game::Session& game) {
    const game::InterfaceState& ui = game.Interface;
    const float zoomScale = game.Display.ZoomScale;
    const float dx = static_cast<float>(int64_t{ui.DragEndX} - ui.DragStartX);
    const float dy = static_cast<float>(int64_t{ui.DragEndY} - ui.DragStartY);
    const bool sameSign = (dx > 0 && dy > 0) || (dx < 0 && dy < 0);
    const float top = static_cast<float>(sameSign ? ui.DragStartY : ui.DragEndY);
    rt::Screen& screen = *game.Screen;
    screen.SetSprite3DSize(game::kCursorPoint, rt::Round(dx * zoomScale),
                           rt::Round((sameSign ? dy : -dy) * zoomScale));
    screen.DrawSprite3D(game::kCursorPoint,
                        MapToScreen(static_cast<float>(ui.DragStartX), game.Camera.CameraX, zoomScale),
                        MapToScreen(top, game.Camera.CameraY, zoomScale), kDragBoxAlpha);
}

}  // namespace play
