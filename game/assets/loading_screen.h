// The loading screen: the logo with its progress bar, drawn and shown at once.
#pragma once

#include <cstdint>

#include "game/session/session.h"

namespace game {

// percent 0..100.
void DrawLoadingScreen(game::Session& game, int32_t percent);

}  // namespace game
