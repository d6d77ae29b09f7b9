#include "game/play/interface/sidebar/sidebar_drawing.h"

#include "game/assets/textures.h"
#include "runtime/core/numbers.h"

namespace play {

void DrawScaled(game::Session& game, int32_t n, float x, float y, float w, float h, int32_t alpha) {
    const float s = game.Display.ScreenScale;
    game::DrawSprite3DZoomed(*game.Screen, n, rt::Round(x * s), rt::Round(y * s), rt::Round(w * s),
                             rt::Round(h * s), alpha);
}

void DrawTurned(game::Session& game, int32_t n, float x, float y, float side, int32_t dy) {
    const float s = game.Display.ScreenScale;
    const int32_t turned = -rt::Round(side * s);
    game::DrawSprite3DZoomed(*game.Screen, n, rt::Round(x * s + side * s),
                             rt::Round(y * s + side * s + static_cast<float>(dy)), turned, turned, kOpaque);
}

bool CursorOver(const game::Cursor& cursor, float x, float y, int32_t side) {
    const int32_t left = rt::Round(x);
    const int32_t top = rt::Round(y);
    return cursor.MouseX >= left - 1 && cursor.MouseX <= left + side && cursor.MouseY >= top - 1 &&
           cursor.MouseY <= top + side;
}

}  // namespace play
