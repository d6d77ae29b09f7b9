// Breadth-first path search over the passability grid, at most one search per frame for all units;
// a path found in a frame is offered to the units of that frame that start near it and share its
// destination cell.
#pragma once

#include <cstdint>
#include <string>

#include "game/play/world/world.h"

namespace play {

// Before every unit pass: empties PathCache and allows this frame's search.
void BeginPathFrame(World& world);

// The reset on leaving the game loop: PathStrings empty, PathState -1 but 0 on the map's free area.
void ResetPathSearch(World& world);

// Searches from cell (sx, sy) to cell (dx, dy) in waves, at most 400. On success path holds the
// waypoints, the destination last; on failure it is left as it was. Reads ObstacleGrid (-1 and 0, as
// RebuildPassabilityGrid writes it), MapWidth and MapHeight, leaves the search's marks in PathState and
// PathStrings, and uses up this frame's search. Cells are clamped to the grid.
bool FindPath(World& world, int32_t sx, int32_t sy, int32_t dx, int32_t dy, std::string& path);

// Plans for the unit the unit pass stands on: reuses this frame's paths, searches when allowed, and
// refreshes its waypoint. pathSearch is the setting F9_Wegsuche (1 on). A failed search makes the unit
// passive and halts it; the result is then the speech its owner hears when that is the local player
// (28 with a target, 24 without), else 0.
int32_t PlanPath(World& world, UnitRecord& unit, int32_t pathSearch);

}  // namespace play
