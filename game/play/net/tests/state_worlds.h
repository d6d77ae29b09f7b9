// Worlds for the tests of the state message: buildings, units and shots of given owners with values that
// tell the records apart, put straight into the lists as a received message would put them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/play/world/world.h"

namespace play::testing {

inline BuildingRecord StateBuilding(int32_t owner, int32_t id) {
    return {.Id = id,
            .Type = 1100,
            .Width = 64,
            .Height = 64,
            .Owner = owner,
            .Hp = 300,
            .MaxHp = 400,
            .Progress = 5,
            .ProgressTotal = 6,
            .TileX = 10,
            .TileY = 11.5f,
            .Selection = 2,
            .Queue = "2101      ",
            .CurrentItem = 2402,
            .ItemTimeLeft = 7,
            .ItemTimeTotal = 8,
            .Energy = -3,
            .RallyX = 12,
            .RallyY = 13,
            .Stance = 2,
            .LifeState = 0,
            .SpriteVariant = 1};
}

inline UnitRecord StateUnit(int32_t owner, float id, float x = 20.5f, float y = 21.5f) {
    return {.Id = id,
            .Type = 2402,
            .Width = 64,
            .Height = 64,
            .Class = 4,
            .Owner = owner,
            .Hp = 150,
            .MaxHp = 200,
            .X = x,
            .Y = y,
            .PushCount = 1,
            .Heading = 90,
            .TurnVelocity = 2,
            .TurnRate = 10,
            .Speed = 3,
            .MaxSpeed = 50,
            .TargetId = -1,
            .DestX = 30,
            .DestY = 31,
            .Selection = 1,
            .Weapon = 4,
            .Range = 5,
            .ShotSpeed = 20,
            .ReloadTimer = 6,
            .ReloadTime = 50,
            .CollectPower = 7,
            .Damage = 10,
            .RepairPower = 8,
            .Cargo = 9,
            .Stance = 2,
            .WaypointX = 32,
            .WaypointY = 33,
            .PlayerOrder = 4,
            .Path = "AABB",
            .LifeState = 0,
            .TrackX = 1,
            .TrackY = 2,
            .TrackHeading = 3,
            .TrackLaid = 1,
            .Group = 5};
}

inline ShotRecord StateShot(int32_t owner, int32_t shooter) {
    return {.ShooterId = shooter,
            .Kind = 3004,
            .Generation = 2,
            .Owner = owner,
            .X = 640,
            .Y = 650,
            .Direction = 45,
            .Speed = 12,
            .Damage = 10,
            .RepairPower = 0,
            .Lifetime = 30};
}

template <class T>
void Append(rt::RecordList<T>& list, T record) {
    list.Last();
    list.Add(std::move(record));
}

// A map of 100 x 100 with the given objects: per owner n buildings, units and shots, ids telling owner and
// number apart.
inline std::unique_ptr<World> StateWorld(int32_t localPlayer) {
    auto world = std::make_unique<World>();
    world->MapWidth = 101;
    world->MapHeight = 101;
    world->LocalPlayer = localPlayer;
    world->PlayerCount = 4;
    return world;
}

inline void AddObjects(World& world, int32_t owner, int32_t buildings, int32_t units, int32_t shots,
                       const std::string& path = "AABB") {
    for (int32_t k = 0; k < buildings; ++k)
        Append(world.Buildings, StateBuilding(owner, owner * 1000000 + k));
    for (int32_t k = 0; k < units; ++k) {
        UnitRecord u =
            StateUnit(owner, static_cast<float>(owner * 1000000 + k), 2.5f + k % 90, 3.5f + k / 90);
        u.Path = path;
        Append(world.Units, u);
    }
    for (int32_t k = 0; k < shots; ++k) Append(world.Shots, StateShot(owner, owner * 1000000 + k));
}

}  // namespace play::testing
