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

// A unit keeps its number as a float, which holds every whole number up to here exactly.
inline constexpr int32_t kLastExactObjectId = 1 << 24;

// The number of a new object: NextObjectId + 10, stepping on by 10 past every number that a building or a
// unit (rounded) holds, so that a stale or damaged counter from a save game cannot give a number twice.
// Beyond kLastExactObjectId, or below 1, the counter starts again at the lowest number of its last digit.
// NextObjectId then holds the number.
int32_t TakeObjectId(World& world);

}  // namespace play
