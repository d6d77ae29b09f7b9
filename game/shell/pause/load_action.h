// 539, the small "Laden": a single-player game resumes from the save savename$, or a networked game is
// hosted from it.
#pragma once

#include <cstdint>

#include "game/state/game.h"

namespace shell {

// A save that is missing or refused leads back to the load screen without a message. Otherwise the loaded
// game runs inside this handler, and the after-game rule picks the screen when it returns.
void LoadRequest(game::Game& game, int32_t state);

}  // namespace shell
