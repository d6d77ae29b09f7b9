// What a map may address: the player records and the cells of the grids.
#pragma once

#include <cstdint>

#include "game/play/world.h"

namespace play {

// Records 1 to 6 of Players belong to players.
inline constexpr int32_t kMaxPlayers = 6;

constexpr bool IsPlayerNumber(int32_t player) {
    return player >= 1 && player <= kMaxPlayers;
}

// A cell of the loaded map: 0 .. MapWidth - 1 and 0 .. MapHeight - 1. Maps are at most 161 cells a side, so
// such a cell also fits the path strings, which hold coordinates below 221.
inline bool IsMapCell(const World& world, int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < world.MapWidth && y < world.MapHeight;
}

}  // namespace play
