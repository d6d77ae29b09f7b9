// The terrain tiles: one or more floor plates per map cell, chosen by the ground kinds of its corners.
#pragma once

#include "game/play/world/world.h"

namespace play {

// Rebuilds FloorPlates from TerrainGrid for the cells 1 .. MapWidth - 2 and 1 .. MapHeight - 2, x outer:
// a transition plate for every pair of kinds that meets in the cell, else one plain plate of the top-left
// corner's kind with a random variant. All plates of a cell share its Number, 2 for the first cell.
void BuildFloorPlates(World& world);

}  // namespace play
