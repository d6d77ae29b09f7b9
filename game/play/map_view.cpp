/*
 * Turns world positions into screen pixels one axis at a time, and keeps the last point found near
 * as the draw position.
 */
#include "game/play/map_view.h"

#include "game/play/near_screen.h"
#include "runtime/core/numbers.h"

namespace play {

int32_t MapToScreen(float world, float camera, float zoomScale) {
    // World 10.3, camera 0.4 and zoom 2 give 11 and then 22; rounding only once would give 21.
    return rt::Round(static_cast<float>(rt::Round(world + camera)) * zoomScale);
}

int32_t EffectToScreen(float position, float size, float camera, float screenScale, float zoom) {
    return rt::Round(static_cast<float>(rt::Round(position - size * screenScale + camera * screenScale)) *
                     zoom);
}

bool IsNearScreen(game::Game& game, int32_t x, int32_t y) {
    if (!IsNearScreen(game.Display.ScreenHeight, x, y)) return false;
    game.MapDrawing.DrawX = static_cast<float>(x);
    game.MapDrawing.DrawY = static_cast<float>(y);
    return true;
}

}  // namespace play
