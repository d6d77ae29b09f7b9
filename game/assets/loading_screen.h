// The loading screen: the logo with its progress bar, drawn and shown at once, without waiting for the
// frame rate. Shown again with the same percentage right after itself, it draws nothing and only counts
// its flip (unless that flip's picture is wanted as a screenshot).
#pragma once

#include <cstdint>

#include "game/session/session.h"

namespace game {

// percent 0..100.
void DrawLoadingScreen(game::Session& game, int32_t percent);

}  // namespace game
