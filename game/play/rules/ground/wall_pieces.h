// Wall pieces join their neighbours: each piece's Type is 1000 + a mask of the pieces beside it
// (1 right, 2 below, 4 left, 8 above).
#pragma once

#include "game/play/world/world.h"

namespace play {

// Rewrites WallGrid and the Type of every wall piece; keeps the current element of Buildings.
void UpdateWallPieces(World& world);

}  // namespace play
