// The neighbour pass of the unit pass: the current unit meets every other living unit, in list order.
#pragma once

#include <span>

#include "game/play/rules/combat/targeting.h"
#include "game/play/world/world.h"

namespace play {

// For the current unit s of the walk over Units: every other unit in play near s on either axis is
// pushed apart from s and offered to the target scan. units holds the pass's units in list order, the
// ones removed so far in this pass set to null: a thousand units meet a million times a frame, and a
// walk of the list for each would cost a third of the pass.
void RunNeighbourPass(World& world, std::span<UnitRecord* const> units, UnitRecord& s, TargetScan& scan);

}  // namespace play
