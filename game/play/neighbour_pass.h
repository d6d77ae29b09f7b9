// The neighbour pass of the unit pass: the current unit meets every other living unit, in list order.
#pragma once

#include "game/play/targeting.h"
#include "game/play/world.h"

namespace play {

// For the current unit s of the walk over Units: every other unit in play near s on either axis is
// pushed apart from s and offered to the target scan. Leaves the walk standing on s.
void RunNeighbourPass(World& world, UnitRecord& s, TargetScan& scan);

}  // namespace play
