// The tick's first steps for one computer player: the stances it keeps, and whether it acts or waits.
#pragma once

#include <cstdint>

#include "game/play/world/world.h"

namespace play {

// KiState, one value shared by every computer player; it lives for the whole run.
inline constexpr int32_t kKiAct = 0;
inline constexpr int32_t kKiWait = 1;
inline constexpr int32_t kKiNoSite = 2;  // the last site search failed

// Sets the stances of the player's factories (the vehicle factory 3, the others 2) and units (work vehicles
// and towers 3, the others 2). Returns whether the player must wait: one of its buildings is unfinished and
// one of its construction vehicles, not dying, can still finish it.
bool KeepStancesAndSeeWait(World& world, int32_t player);

// The state after a tick's start: waiting follows the buildings unless no site was found, a threat always
// makes the player act, and a failed search is left on a draw Random(100) giving 1 (drawn only then).
int32_t NextKiState(int32_t state, bool mustWait, bool threatened);

}  // namespace play
