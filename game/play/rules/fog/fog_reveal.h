// The local player's sight: the cells it reaches turn 0 (seen now), and a cell seen for the first time is
// uncovered in the radar's FogMinimap. Cells beyond the fog grid are left alone.
#pragma once

#include <cstdint>

#include "game/play/rules/feedback.h"
#include "game/play/rules/rule_context.h"
#include "game/play/world/world.h"

namespace play {

// The cells (cx + dx + i, cy + dy + j) around a point, for every offset (dx, dy) from -reach to reach
// (dx outer) with sqrt(dx^2 + dy^2) < radius, and i, j over the footprint.
struct SightFootprint {
    int32_t FirstI = 0, LastI = 0;
    int32_t FirstJ = 0, LastJ = 0;
};
void RevealDisc(World& world, Feedback& feedback, int64_t cx, int64_t cy, int32_t reach, float radius,
                SightFootprint cells);

// A unit sees its weapon range plus one cell around the grid point nearest its centre, within 12 cells;
// each cell it reaches brings the cells to its left, above and above-left along.
void RevealAroundUnit(World& world, Feedback& feedback, const UnitRecord& unit);

// For the building pass, on a building in play: on the frames that update the fog, with the fog of war on, a
// building of the local player (under construction too) sees 8 cells around every cell of its footprint.
void RevealAroundBuilding(World& world, const RuleContext& context, Feedback& feedback,
                          const BuildingRecord& building);

}  // namespace play
