// Units are pushed off the floor plates that show rock, a wider set than the cells the passability grid
// blocks.
#pragma once

#include <cstdint>

#include "game/play/world/unit_cells.h"
#include "game/play/world/world.h"

namespace play {

// Every tile with rock on it: the transitions of Erde, Sand and Wueste to Stein, and plain Stein.
constexpr bool IsRockTile(int32_t sprite) {
    return (sprite >= 4301 && sprite <= 4349) || (sprite >= 4501 && sprite <= 4549) ||
           (sprite >= 4701 && sprite <= 4749);
}

// Each unit within two cells of the plate on both axes, whatever its LifeState, whose reach (Width / 4 + 16
// pixels) covers the tile's centre moves away from it by the overlap. A push past the 20th since the last
// reset drops the unit's path and nudges it on by Width / 512 cells.
// cells: the units by cell, kept as they move; without it the list is walked.
void PushOffRock(World& world, const FloorPlateRecord& plate, UnitCells* cells);

}  // namespace play
