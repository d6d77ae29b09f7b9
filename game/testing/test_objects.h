// Short ways to put objects into a test world through the add routines.
#pragma once

#include <cstdint>

#include "game/play/world/add_records.h"
#include "runtime/core/numbers.h"

namespace play {

inline void AddTestBuilding(World& world, int32_t type, float tileX, float tileY, int32_t owner = 1,
                            int32_t lifeState = 0) {
    AddBuilding(world, {.Id = 100010,
                        .Type = type,
                        .Owner = owner,
                        .Hp = 100,
                        .MaxHp = 100,
                        .Progress = 10,
                        .ProgressTotal = 10,
                        .TileX = tileX,
                        .TileY = tileY,
                        .RallyX = tileX,
                        .RallyY = tileY,
                        .LifeState = lifeState});
}

inline void AddTestUnit(World& world, int32_t type, float x, float y, int32_t owner = 1) {
    AddUnit(world, {.Id = 100020,
                    .Type = static_cast<float>(type),
                    .Class = 4,
                    .Owner = owner,
                    .Hp = 100,
                    .MaxHp = 100,
                    .X = x,
                    .Y = y,
                    .TurnRate = 10,
                    .MaxSpeed = 50,
                    .TargetId = -1,
                    .DestX = x,
                    .DestY = y,
                    .Weapon = 1,
                    .Range = 3,
                    .ShotSpeed = 20,
                    .ReloadTime = 50,
                    .Damage = 10,
                    .Stance = 2,
                    .WaypointX = x,
                    .WaypointY = y,
                    .PlayerOrder = -1,
                    .TrackX = -100,
                    .TrackY = -100,
                    .TrackHeading = -100,
                    .Group = -1});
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
