// The neighbour pass of the unit pass: the current unit meets every other living unit, in list order.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/play/rules/combat/targeting.h"
#include "game/play/world/unit_cells.h"
#include "game/play/world/world.h"

namespace play {

// For the current unit s of the walk over Units: every other unit in play near s on either axis is
// pushed apart from s and offered to the target scan. units holds the pass's units in list order, the
// ones removed so far in this pass set to null: a thousand units meet a million times a frame, and a
// walk of the list for each would cost a third of the pass.
void RunNeighbourPassDirect(World& world, std::span<UnitRecord* const> units, UnitRecord& s,
                            TargetScan& scan);

// The same pass through the pass's units by cell (entry k of Cells is units[k], kept up to date as units
// move and leave): it meets only the units near enough to be pushed, threaten or be offered, in list order,
// and finds the chosen enemy's nearest unit ring by ring, so every push, threat mark and target comes out as
// in the direct pass. Where the cells cannot tell (the unit off the map, reaches beyond a few cells, an id
// that rounds to 0) it walks as the direct pass does.
struct NeighbourSearch {
    UnitCells Cells;
    int32_t LargestRadius = 0;  // of the pass's units, for the reach of a push
    bool HasIdZero = false;     // such a candidate would end every later offer of a target scan
    // The pass's units by owner; owners beyond the player records share the last entry.
    std::array<int32_t, kPlayerRecords + 1> UnitsOfOwner{};
    int32_t UnitCount = 0;
    std::vector<int32_t> Candidates;  // kept from unit to unit and frame to frame, to allocate nothing
};
// Indexes the pass's units: world.Units in list order, as units holds them.
void StartNeighbourSearch(World& world, NeighbourSearch& search);
void RunNeighbourPass(World& world, std::span<UnitRecord* const> units, int32_t sIndex, TargetScan& scan,
                      NeighbourSearch& search);

}  // namespace play
