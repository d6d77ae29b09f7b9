// The computer player's decision: from its inventory and its threat string, what player kiPlayer builds,
// produces and researches next, and whom it attacks.
#pragma once

#include <cstdint>

#include "game/common/definition_tables.h"
#include "game/play/rules/ai/ai_inventory.h"
#include "game/play/rules/ai/ki_rules.h"
#include "game/play/rules/ai/threat.h"
#include "game/play/world/world.h"

namespace play {

// The money below which an idle player looks after its economy first.
inline constexpr int32_t kKiWealth = 7000;

// Sets the choices (cleared by the caller) and the player's Enemy, anew at every call; threat is the
// player's Threat as read this tick. A busy decision answers what was seen and resets Threat to idle. Draws
// random numbers only on the idle player's way to base or army.
void KiDecide(World& world, const game::Tables& tables, int32_t kiPlayer, const ThreatReading& threat,
              const AiInventory& inventory, KiChoices& choices);

}  // namespace play
