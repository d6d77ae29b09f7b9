// What a map may address: the cells of the grids (player numbers: IsPlayerNumber of world.h).
#pragma once

#include <cstdint>

#include "game/play/world/world.h"

namespace play {

// A cell of the loaded map: 0 .. MapWidth - 1 and 0 .. MapHeight - 1. Maps are at most 161 cells a side, so
// such a cell also fits the path strings, which hold coordinates below 221.
inline bool IsMapCell(const World& world, int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < world.MapWidth && y < world.MapHeight;
}

}  // namespace play
