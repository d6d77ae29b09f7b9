// The fourteen research fields of a player record by their item numbers.
#pragma once

#include <cstdint>

#include "game/play/world/player_record.h"

namespace play {

// The field that records research item as finished, or nullptr for a number that is none of the fourteen.
int32_t* ResearchField(PlayerRecord& player, int32_t item);

}  // namespace play
