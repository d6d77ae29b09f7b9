// Maps for the tests and the benchmark of the computer player's site search: plain earth with patches of
// other ground, buildings of every size at whole and broken cells, towers and other units.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>

#include "game/play/world/add_records.h"
#include "game/play/world/world.h"
#include "game/testing/test_objects.h"

namespace play::testing {

inline constexpr int32_t kEarthTile = 4121;
inline constexpr int32_t kSandTile = 4421;

// A map of side cells (the file's X and Y) with one earth plate a cell, the building pictures as shipped.
inline void EarthMap(World& world, int32_t side) {
    world.MapWidth = world.MapHeight = side + 1;
    for (int32_t x = 0; x <= side; ++x)
        for (int32_t y = 0; y <= side; ++y)
            AddFloorPlate(world, x * 1000 + y, kEarthTile + (x + y) % 4, x, y);
    for (int32_t type : {1000, 1052, 1054, 2101, 2402}) world.PictureSizes.Set(type, 64, 64);
    for (int32_t type : {1100, 1200, 1210, 1400, 1410}) world.PictureSizes.Set(type, 128, 128);
    for (int32_t type : {1220, 1240, 1300}) world.PictureSizes.Set(type, 192, 192);
}

inline void SetPlate(World& world, int32_t x, int32_t y, int32_t sprite) {
    for (bool ok = world.FloorPlates.First(); ok; ok = world.FloorPlates.Next()) {
        FloorPlateRecord& p = world.FloorPlates.Current();
        if (p.TileX == x && p.TileY == y) p.Sprite = sprite;
    }
}

// Gives every plate at most reach cells from cell cx, cy in both directions the sprite that pick() returns,
// asked plate by plate in the list's order, in one walk of the plates.
template <class Pick>
void PaintSquare(World& world, int64_t cx, int64_t cy, int64_t reach, Pick pick) {
    for (bool ok = world.FloorPlates.First(); ok; ok = world.FloorPlates.Next()) {
        FloorPlateRecord& p = world.FloorPlates.Current();
        if (std::abs(p.TileX - cx) <= reach && std::abs(p.TileY - cy) <= reach) p.Sprite = pick();
    }
}
inline void PaintSquare(World& world, int64_t cx, int64_t cy, int64_t reach, int32_t sprite) {
    PaintSquare(world, cx, cy, reach, [sprite] { return sprite; });
}

// Gives every plate of the map the sprite.
inline void PaintMap(World& world, int32_t sprite) {
    for (bool ok = world.FloorPlates.First(); ok; ok = world.FloorPlates.Next())
        world.FloorPlates.Current().Sprite = sprite;
}

inline void AddTower(World& world, int32_t type, int32_t cellX, int32_t cellY, int32_t owner = 1) {
    AddTestUnit(world, type, static_cast<float>(cellX), static_cast<float>(cellY), owner);  // + 0.5 on add
}

// A random map of side cells: sand patches, buildings of many sizes (some of odd picture sizes and at
// broken cells, as saves may hold them), towers and tanks.
inline void RandomSiteMap(World& world, uint32_t seed, int32_t side, int32_t buildings) {
    std::mt19937 rng(seed);
    const auto pick = [&](int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
    };
    EarthMap(world, side);
    world.PictureSizes.Set(1230, 100, 150);  // a picture of no whole cells
    world.PictureSizes.Set(1420, 0, 0);      // a picture that is missing
    for (int32_t i = 0; i < side * side / 40; ++i) {
        const int32_t cx = pick(0, side), cy = pick(0, side), r = pick(0, 2);
        PaintSquare(world, cx, cy, r, [&] { return kSandTile + pick(0, 300); });
    }
    const int32_t types[] = {1000, 1100, 1200, 1220, 1230, 1300, 1400, 1420, 1052};
    for (int32_t i = 0; i < buildings; ++i) {
        const float broken = pick(0, 5) == 0 ? 0.5f : pick(0, 9) == 0 ? 0.3f : 0.0f;
        world.Buildings.Last();
        AddTestBuilding(world, types[pick(0, 8)], static_cast<float>(pick(-2, side)) + broken,
                        static_cast<float>(pick(-2, side)) + broken, pick(1, 3));
    }
    for (int32_t i = 0; i < buildings / 5; ++i) {
        world.Units.Last();
        AddTestUnit(world, pick(0, 1) == 0 ? 1054 : 2402,
                    static_cast<float>(pick(0, side)) + 0.1f * pick(0, 9),
                    static_cast<float>(pick(0, side)) + 0.1f * pick(0, 9), pick(1, 3));
    }
}

}  // namespace play::testing
