#include "game/play/view/map_view.h"

namespace play {

bool IsNearScreen(game::Session& game, int32_t x, int32_t y) {
    if (!IsNearScreen(game.Display.ScreenHeight, x, y)) return false;
    game.MapDrawing.DrawX = static_cast<float>(x);
    game.MapDrawing.DrawY = static_cast<float>(y);
    return true;
}

}  // namespace play
