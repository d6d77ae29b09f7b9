// One turn of the computer player: it keeps its stances, waits while its last building goes up, and
// otherwise decides and carries its choices out: research, units, and a new building near its
// construction vehicle, all paid at the computer's price.
#pragma once

#include <cstdint>

#include "game/play/rules/rule_context.h"
#include "game/play/world/world.h"

namespace play {

// The tick of player kiPlayer (1 to 6). kiState is KiState, shared by every computer player and kept for
// the whole run (kKiAct, kKiWait, kKiNoSite). Nothing happens unless the setting F9_Computer is 1.
void KiPlayerTick(World& world, const RuleContext& rules, int32_t kiPlayer, int32_t& kiState);

}  // namespace play
