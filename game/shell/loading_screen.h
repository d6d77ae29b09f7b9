// The loading screen: the logo with its progress bar, drawn and shown at once.
#pragma once

#include <cstdint>

#include "game/game.h"

namespace shell {

// percent 0..100.
void DrawLoadingScreen(game::Game& game, int32_t percent);

}  // namespace shell
