// Tanks for the benchmarks of the unit pass, the buildings' phase and the game loop, their orders to random
// free places, and the largest map to put them on.
#pragma once

#include <cstdint>
#include <random>

#include "game/play/load/floor_plates.h"
#include "game/play/rules/ground/passability.h"
#include "game/play/world/terrain_kinds.h"
#include "game/play/world/world.h"
#include "game/session/session.h"

namespace bench {

inline constexpr float kTank = 2402;
inline constexpr int32_t kLargestMap = 161;  // the map file's X and Y are 160

// An open field of the largest size for player 1 at game speed 4, where tanks are 64 pixels wide.
inline void OpenLargestMap(game::Session& game) {
    game.Settings.GameSpeed = 4;
    play::World& world = *game.World;
    world.MapWidth = kLargestMap;
    world.MapHeight = kLargestMap;
    world.LocalPlayer = 1;
    world.PictureSizes.Set(static_cast<int32_t>(kTank), 64, 64);
    // Patches of every ground, rock among them, and their floor plates, as a loaded map has them.
    for (int32_t x = 0; x < kLargestMap; ++x)
        for (int32_t y = 0; y < kLargestMap; ++y)
            world.TerrainGrid(x, y) =
                play::TerrainOfDigit(static_cast<char>('1' + (x / 12 * 7 + y / 9 * 3) % 5));
    play::BuildFloorPlates(world);
    play::RebuildPassabilityGrid(world);
}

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
