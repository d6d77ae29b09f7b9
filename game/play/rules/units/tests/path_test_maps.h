// Random maps for holding the path search against its transcription: open ground, scattered
// obstacles, mazes, and raw grids whose border may be open and whose cells may lie off the map.
#pragma once

#include <cstdint>
#include <random>

#include "game/play/world/world.h"

namespace play {

enum class MapKind { Open, Scattered, Maze, Raw };

struct PathCase {
    int32_t sx, sy, dx, dy;
};

// Lays out MapWidth, MapHeight and ObstacleGrid and picks a start and a destination inside the grid.
// The maps but Raw have the map file's X and Y from 2 to maxSize; Raw grids reach 256 cells a side.
PathCase MakeRandomMap(World& world, MapKind kind, std::mt19937& rng, int32_t maxSize);

// One-cell corridors between the odd cells of the map's free area; openWalls is the share of the
// remaining walls between them that is taken out again (0 gives a perfect maze).
void MakeMaze(World& world, std::mt19937& rng, int32_t mapWidth, int32_t mapHeight, double openWalls);

}  // namespace play
