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

// A standing unit of full health with no target, order, track or group: weapon 1, range 3, stance 2.
inline UnitRecord StandingUnit(float id, float type, int32_t owner, float x, float y) {
    return {.Id = id,
            .Type = type,
            .Class = 4,
            .Owner = owner,
            .Hp = 100,
            .MaxHp = 100,
            .X = x,
            .Y = y,
            .TargetId = -1,
            .DestX = x,
            .DestY = y,
            .Weapon = 1,
            .Range = 3,
            .Stance = 2,
            .WaypointX = x,
            .WaypointY = y,
            .PlayerOrder = -1,
            .TrackX = -100,
            .TrackY = -100,
            .TrackHeading = -100,
            .Group = -1};
}

// Such a unit that turns, drives and shoots: turn rate 10, top speed 50, shots of speed 20 and damage 10
// every 50 frames.
inline UnitRecord ArmedUnit(float id, float type, int32_t owner, float x, float y, float maxSpeed = 50) {
    UnitRecord unit = StandingUnit(id, type, owner, x, y);
    unit.TurnRate = 10;
    unit.MaxSpeed = maxSpeed;
    unit.ShotSpeed = 20;
    unit.ReloadTime = 50;
    unit.Damage = 10;
    return unit;
}

inline void AddTestUnit(World& world, int32_t type, float x, float y, int32_t owner = 1) {
    AddUnit(world, ArmedUnit(100020, static_cast<float>(type), owner, x, y));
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
