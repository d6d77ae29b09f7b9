// The near test that every drawing pass of the map view uses, on the transform of view_window.h.
#pragma once

#include <cstdint>

#include "game/play/rules/view_window.h"
#include "game/session/session.h"

namespace play {

// The near test of view_window.h on the game's screen height; a point found near is kept in DrawX, DrawY
// for the draws that follow, a point that is not leaves them as they were.
bool IsNearScreen(game::Session& game, int32_t x, int32_t y);

}  // namespace play
