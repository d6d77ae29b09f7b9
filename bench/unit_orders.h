// Tanks for the benchmarks of the unit pass and the game loop, and their orders to random free places.
#pragma once

#include <cstdint>
#include <random>

#include "game/play/world/world.h"

namespace bench {

inline constexpr float kTank = 2402;

// A random free cell's centre of the map's free area.
inline void FreePlace(const play::World& world, std::mt19937& rng, float& x, float& y) {
    std::uniform_int_distribution<int32_t> cellX(1, world.MapWidth - 2), cellY(1, world.MapHeight - 2);
    int32_t cx, cy;
    do {
        cx = cellX(rng);
        cy = cellY(rng);
    } while (world.ObstacleGrid(cx, cy) != 0);
    x = static_cast<float>(cx) + 0.5f;
    y = static_cast<float>(cy) + 0.5f;
}

// Every unit gets a move order to a random free place.
inline void SendEveryone(play::World& world, std::mt19937& rng) {
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        play::UnitRecord& u = world.Units.Current();
        FreePlace(world, rng, u.DestX, u.DestY);
        u.TargetId = 0;
        u.Path.clear();
    }
}

}  // namespace bench
