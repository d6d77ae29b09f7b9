// The path search written out scan by scan, three scans of the map per wave and a copied string per
// reached cell, as slow as it reads. The tests and the benchmark hold the fast search against it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/play/world/world.h"

namespace play {

// Cells must lie inside the grid and MapWidth, MapHeight must be at most 256. Writes world.PathState and
// pathStrings (kGridCells entries, index CellIndex(x, y)) instead of world.PathStrings.
bool ReferenceFindPath(World& world, int32_t sx, int32_t sy, int32_t dx, int32_t dy, std::string& path,
                       std::vector<std::string>& pathStrings);

}  // namespace play
