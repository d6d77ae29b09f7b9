// The near test that every drawing pass of the map view uses, on the transform of view_window.h, and the
// draw of an effect by it.
#pragma once

#include <cstdint>

#include "game/play/rules/view_window.h"
#include "game/play/world/records.h"
#include "game/session/session.h"

namespace play {

// The near test of view_window.h on the game's screen height; a point found near is kept in DrawX, DrawY
// for the draws that follow, a point that is not leaves them as they were.
bool IsNearScreen(game::Session& game, int32_t x, int32_t y);

// An effect whose top-left corner is near and whose cell (its position by EffectTileScale) is seen now:
// its sprite sized Round(Size x 2 x ZoomScale) square, turned by rotation degrees, at alpha Round(Alpha).
void DrawEffectSprite(game::Session& game, const EffectRecord& e, int32_t rotation);

}  // namespace play
