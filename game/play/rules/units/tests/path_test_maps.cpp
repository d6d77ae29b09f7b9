#include "game/play/rules/units/tests/path_test_maps.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace play {
namespace {

int32_t Uniform(std::mt19937& rng, int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
}
bool Chance(std::mt19937& rng, double p) {
    return std::bernoulli_distribution(p)(rng);
}

void MakeOpenMap(World& world, int32_t mapWidth, int32_t mapHeight) {
    world.MapWidth = mapWidth;
    world.MapHeight = mapHeight;
    world.ObstacleGrid.Fill(-1);
    FillInnerArea(world.ObstacleGrid, mapWidth, mapHeight, 0);
}

// A cell of the map's free area, free when wantFree and one exists, else anywhere on the map.
std::pair<int32_t, int32_t> PickCell(const World& world, std::mt19937& rng, bool wantFree) {
    for (int32_t tries = 0; tries < 200; ++tries) {
        int32_t x = Uniform(rng, 1, std::max(1, world.MapWidth - 2));
        int32_t y = Uniform(rng, 1, std::max(1, world.MapHeight - 2));
        if ((world.ObstacleGrid(x, y) == 0) == wantFree) return {x, y};
    }
    return {Uniform(rng, 0, world.MapWidth), Uniform(rng, 0, world.MapHeight)};
}

PathCase PickCase(const World& world, std::mt19937& rng) {
    auto [sx, sy] = Chance(rng, 0.1)
                        ? std::pair{Uniform(rng, 0, world.MapWidth), Uniform(rng, 0, world.MapHeight)}
                        : PickCell(world, rng, true);
    if (Chance(rng, 0.03)) return {sx, sy, sx, sy};
    int32_t pick = Uniform(rng, 0, 9);
    auto [dx, dy] = pick == 0   ? PickCell(world, rng, false)
                    : pick == 1 ? std::pair{Uniform(rng, 0, world.MapWidth), Uniform(rng, 0, world.MapHeight)}
                                : PickCell(world, rng, true);
    return {sx, sy, dx, dy};
}

}  // namespace

void MakeMaze(World& world, std::mt19937& rng, int32_t mapWidth, int32_t mapHeight, double openWalls) {
    MakeOpenMap(world, mapWidth, mapHeight);
    Grid<int32_t>& grid = world.ObstacleGrid;
    int32_t lastX = mapWidth - 2;
    int32_t lastY = mapHeight - 2;
    for (int32_t y = 1; y <= lastY; ++y) {
        for (int32_t x = 1; x <= lastX; ++x) grid(x, y) = (x % 2 == 1 && y % 2 == 1) ? 0 : -1;
    }
    // Depth-first carving from (1, 1); visited rooms are marked 1 until the end.
    std::vector<std::pair<int32_t, int32_t>> stack{{1, 1}};
    grid(1, 1) = 1;
    const int32_t steps[4][2] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        int32_t open[4];
        int32_t count = 0;
        for (int32_t k = 0; k < 4; ++k) {
            int32_t nx = x + steps[k][0], ny = y + steps[k][1];
            if (nx >= 1 && nx <= lastX && ny >= 1 && ny <= lastY && grid(nx, ny) == 0) open[count++] = k;
        }
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        int32_t k = open[Uniform(rng, 0, count - 1)];
        grid(x + steps[k][0] / 2, y + steps[k][1] / 2) = 0;
        grid(x + steps[k][0], y + steps[k][1]) = 1;
        stack.emplace_back(x + steps[k][0], y + steps[k][1]);
    }
    for (int32_t y = 1; y <= lastY; ++y) {
        for (int32_t x = 1; x <= lastX; ++x) {
            if (grid(x, y) == 1) grid(x, y) = 0;
            // A wall between two rooms lies on exactly one odd coordinate.
            else if (grid(x, y) == -1 && (x % 2 == 1) != (y % 2 == 1) && x < lastX && y < lastY &&
                     Chance(rng, openWalls)) {
                grid(x, y) = 0;
            }
        }
    }
}

PathCase MakeRandomMap(World& world, MapKind kind, std::mt19937& rng, int32_t maxSize) {
    int32_t mapWidth = Uniform(rng, 2, maxSize) + 1;
    int32_t mapHeight = Chance(rng, 0.5) ? mapWidth : Uniform(rng, 2, maxSize) + 1;
    switch (kind) {
        case MapKind::Open: {
            MakeOpenMap(world, mapWidth, mapHeight);
            int32_t blocks = Uniform(rng, 0, 3);
            for (int32_t b = 0; b < blocks; ++b) {
                int32_t x0 = Uniform(rng, 1, mapWidth - 1), y0 = Uniform(rng, 1, mapHeight - 1);
                int32_t w = Uniform(rng, 1, 4), h = Uniform(rng, 1, 4);
                for (int32_t y = y0; y < y0 + h && y < mapHeight; ++y) {
                    for (int32_t x = x0; x < x0 + w && x < mapWidth; ++x) world.ObstacleGrid(x, y) = -1;
                }
            }
            break;
        }
        case MapKind::Scattered: {
            MakeOpenMap(world, mapWidth, mapHeight);
            double density = std::uniform_real_distribution<double>(0.05, 0.45)(rng);
            for (int32_t y = 1; y <= mapHeight - 2; ++y) {
                for (int32_t x = 1; x <= mapWidth - 2; ++x) {
                    if (Chance(rng, density)) world.ObstacleGrid(x, y) = -1;
                }
            }
            break;
        }
        case MapKind::Maze:
            // Perfect mazes often lead beyond the 400 waves.
            MakeMaze(world, rng, mapWidth, mapHeight,
                     Chance(rng, 0.5) ? 0.0 : std::uniform_real_distribution<double>(0.0, 0.3)(rng));
            break;
        case MapKind::Raw: {
            world.MapWidth = Uniform(rng, 0, kGridSize - 1);
            world.MapHeight = Chance(rng, 0.2) ? Uniform(rng, 0, kGridSize - 1) : Uniform(rng, 0, 40);
            double density = std::uniform_real_distribution<double>(0.0, 0.5)(rng);
            for (int32_t& cell : world.ObstacleGrid.Cells) cell = Chance(rng, density) ? -1 : 0;
            // On the map or anywhere in the grid.
            auto coordinate = [&](int32_t mapSize) {
                return Uniform(rng, 0, Chance(rng, 0.3) ? kGridSize - 1 : std::min(mapSize, kGridSize - 1));
            };
            int32_t sx = coordinate(world.MapWidth);
            int32_t sy = coordinate(world.MapHeight);
            int32_t dx = coordinate(world.MapWidth);
            int32_t dy = coordinate(world.MapHeight);
            return {sx, sy, dx, dy};
        }
    }
    return PickCase(world, rng);
}

}  // namespace play
