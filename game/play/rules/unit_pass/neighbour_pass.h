// The neighbour pass of the unit pass: the current unit meets every other living unit, in list order.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/play/rules/combat/targeting.h"
#include "game/play/rules/units/unit_grid.h"
#include "game/play/world/world.h"

namespace play {

// For the current unit s of the walk over Units: every other unit in play near s on either axis is
// pushed apart from s and offered to the target scan. units holds the pass's units in list order, the
// ones removed so far in this pass set to null: a thousand units meet a million times a frame, and a
// walk of the list for each would cost a third of the pass.
void RunNeighbourPassDirect(World& world, std::span<UnitRecord* const> units, UnitRecord& s,
                            TargetScan& scan);

// The same pass with the grid of the pass's units (built from units and kept up to date): it meets only
// the units near enough to be pushed, threaten or be offered, in list order, and finds the chosen enemy's
// nearest unit ring by ring, so every push, threat mark and target comes out as in the direct pass. Where
// the grid cannot tell (a unit without a finite place, reaches beyond a few squares, an id of 0) it walks
// as the direct pass does.
struct NeighbourSearch {
    UnitGrid Grid;
    std::vector<int32_t> Candidates;  // kept from unit to unit and frame to frame, to allocate nothing
};
void RunNeighbourPass(World& world, std::span<UnitRecord* const> units, int32_t sIndex, TargetScan& scan,
                      NeighbourSearch& search);

}  // namespace play
