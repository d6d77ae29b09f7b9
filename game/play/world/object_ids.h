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

// How many objects an order naming id names: the buildings whose number reads as that float and the units
// whose rounded number equals it rounded, as the units' pursuit looks them up.
int32_t ObjectsBearing(const World& world, float id);

// The number of an object made in play: NextObjectId rises by 10, and on past every number that a building
// or unit already bears (a loaded save's counter may lag behind its objects), so that an order naming it
// names that object alone. 0 when the counter would leave the i32 range; it then stays as it was.
int32_t TakeObjectId(World& world);

}  // namespace play
