// Numbers for the objects a player creates in play.
#pragma once

#include <cstdint>

#include "game/play/world/world.h"

namespace play {

// The object counter for a player who goes on with a loaded save game: above the highest number among the
// player's own buildings and units (a unit's rounded), ending in the player's digit like every number the
// player's machine gives, and held by no object of the world. "Highest own number + 10" alone could hand
// out the number of another object when the highest own one came from the map (ending in 0).
int32_t NextObjectIdAfterLoad(const World& world, int32_t player);

}  // namespace play
