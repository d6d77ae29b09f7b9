// The player options among the lines after "{Aufgaben}": "[player]" n chooses the player that the
// following "[ki]", "[kapital]" and "[tech]" lines set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/play/world/world.h"

namespace play {

// Lines before the first "[player]" line set firstPlayer. "[tech]" gives Energy and every research field
// techLevel. Options of a player number outside 1 to 6 are passed over; "[win]" and "[lose]" are the
// mission conditions' business.
void ReadPlayerOptions(World& world, const std::vector<std::string>& lines, int32_t firstPlayer,
                       int32_t techLevel);

}  // namespace play
