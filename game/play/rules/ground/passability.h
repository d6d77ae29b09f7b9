// ObstacleGrid, the static passability that the path search starts from.
#pragma once

#include "game/play/world/world.h"

namespace play {

// Rewrites ObstacleGrid from the map size, the rock transition plates, every building's footprint and
// every finished tower, and recounts each player's research laboratories. Leaves the current elements
// of every list as they were, so walks may call it in their middle.
void RebuildPassabilityGrid(World& world);

}  // namespace play
