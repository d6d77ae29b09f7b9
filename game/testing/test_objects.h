// Short ways to put objects into a test world through the add routines.
#pragma once

#include <cstdint>

#include "game/play/world/add_records.h"
#include "runtime/core/numbers.h"

namespace play {

inline void AddTestBuilding(World& world, int32_t type, float tileX, float tileY, int32_t owner = 1,
                            int32_t lifeState = 0) {
    AddBuilding(world, 100010, type, 0, 0, owner, 100, 100, 10, 10, tileX, tileY, 0, 0, "", 0, 0, 0, tileX,
                tileY, 0, lifeState, 0);
}

inline void AddTestUnit(World& world, int32_t type, float x, float y, int32_t owner = 1) {
    AddUnit(world, 100020, type, 0, 0, 4, owner, 100, 100, x, y, 0, 0, 0, 10, 0, 50, -1, x, y, 0, 1, 3, 20, 0,
            50, 0, 10, 0, 0, 2, x, y, -1, "", 0, -100, -100, -100, -1);
}

// Seeds the generator so that its next Random(n) gives value.
inline void SeedNextDraw(int32_t n, int32_t value) {
    for (uint32_t seed = 1;; ++seed) {
        rt::SeedRandom(seed);
        if (rt::Random(n) != value) continue;
        rt::SeedRandom(seed);
        return;
    }
}

}  // namespace play
