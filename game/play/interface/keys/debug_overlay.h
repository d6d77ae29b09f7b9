// The tester's overlay while F9 is held: sixteen lines of switches and counts, the keys that flip the
// switches, and the map's mission lines beside them.
#pragma once

#include "game/session/session.h"

namespace play {

// Draws the lines, then takes the keys released while F9 is held (W, H, C, D flip their switches, the
// German Z flips the frame skip, F1 to F4 step the two blend counters), then draws the mission lines.
void DrawDebugOverlay(game::Session& game);

}  // namespace play
