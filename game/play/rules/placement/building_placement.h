// A building placed by a player: a construction site at the chosen cell, paid for at once.
#pragma once

#include <cstdint>

#include "game/common/definition_tables.h"
#include "game/play/world/world.h"

namespace play {

// Places the building item with its top-left cell at (cx, cy) for the player, when the site is free
// (IsSiteBlocked), the building table holds the item's row and the player can pay its price: a site of
// Progress 1 with full hit points, its rally point diagonally past the footprint, appended to Buildings,
// and the passability grid rebuilt. A wall joins its neighbours whenever the site was free, paid or not.
// Returns whether the site was blocked.
bool PlaceBuilding(World& world, const game::Tables& tables, int32_t item, int32_t cx, int32_t cy,
                   int32_t player);

// The stance a building gives the units it produces: 3 (routine) from the vehicle factory, 2 (hunting) from
// the other factories, 0 from everything else.
int32_t StanceFor(int32_t item);

// The construction site of the row's building with its top-left cell at (cx, cy) for player (1 to 6), unpaid
// and untested: the next object number, Progress 1 with the row's hit points, build time and energy, the
// upgrade mark of the owner's research, the stance for its future units, its rally point diagonally past the
// footprint; appended to Buildings, and the passability grid rebuilt.
void AddConstructionSite(World& world, const game::BuildingRow& row, int32_t cx, int32_t cy, int32_t player);

}  // namespace play
