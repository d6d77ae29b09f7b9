// Random worlds for the tests that compare a fast pass with its direct form: units of every kind and owner
// in clusters, so that they overlap, threaten and target one another, with chosen enemies, buildings and
// targets; each seed gives one world.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "game/play/rules/ground/passability.h"
#include "game/play/world/add_records.h"
#include "game/play/world/world.h"

namespace play::testing {

struct RandomWorldShape {
    int32_t Units = 300;
    int32_t Buildings = 20;
    int32_t MapSide = 100;  // cells
    int32_t Clusters = 6;
    bool OnCellCentres = false;  // units stand on cell centres, so that many distances are equal
    int32_t Owners = 3;          // the players owning units and buildings
};

inline void FillRandomWorld(World& world, uint32_t seed, const RandomWorldShape& shape = {}) {
    std::mt19937 rng(seed);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto pick = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    world.MapWidth = world.MapHeight = shape.MapSide + 1;
    world.LocalPlayer = 1;
    world.PlayerCount = 3;
    world.GameTime = 1000;
    constexpr float kTypes[] = {2001, 2002, 2101, 2102, 2107, 2201, 2302, 2402, 2403, 2501, 2604, 1052, 1054};
    for (float t : kTypes)
        world.PictureSizes.Set(static_cast<int32_t>(t), t < 2100 ? 64 : 32 + pick(0, 2) * 32, 64);
    for (int32_t t : {1100, 1200, 1300, 1400}) world.PictureSizes.Set(t, 128, 128);
    for (int32_t p = 1; p <= 3; ++p) {
        world.Players[static_cast<size_t>(p)].Enemy = pick(0, 3) == 0 ? 0 : 1 + (p + pick(0, 1)) % 3;
        world.Players[static_cast<size_t>(p)].Energy = pick(-5, 20);
        world.Players[static_cast<size_t>(p)].Threat = "000000|0";
        // Computer players, so that this machine steers every unit.
        if (p > 1) world.Players[static_cast<size_t>(p)].AiMask = 1;
    }
    RebuildPassabilityGrid(world);
    struct Centre {
        float X, Y, Spread;
    };
    std::vector<Centre> clusters;
    for (int32_t c = 0; c < shape.Clusters; ++c)
        clusters.push_back({uniform(5, static_cast<float>(shape.MapSide) - 5),
                            uniform(5, static_cast<float>(shape.MapSide) - 5), uniform(1, 12)});
    for (int32_t i = 0; i < shape.Units; ++i) {
        const Centre& c = clusters[static_cast<size_t>(pick(0, shape.Clusters - 1))];
        const float x = std::clamp(c.X + uniform(-c.Spread, c.Spread), 1.5f, shape.MapSide - 1.5f);
        const float y = std::clamp(c.Y + uniform(-c.Spread, c.Spread), 1.5f, shape.MapSide - 1.5f);
        const auto snap = [&](float v) { return shape.OnCellCentres ? std::floor(v) + 0.5f : v; };
        const float type = kTypes[pick(0, static_cast<int32_t>(std::size(kTypes)) - 1)];
        const int32_t owner = pick(1, shape.Owners);
        const float target = pick(0, 3) == 0   ? 0.0f
                             : pick(0, 1) == 0 ? -1.0f
                                               : static_cast<float>(100010 + 10 * pick(0, shape.Units));
        AddUnit(world, {.Id = static_cast<float>(100010 + 10 * i),
                        .Type = type,
                        .Class = pick(1, 6),
                        .Owner = owner,
                        .Hp = uniform(1, 150),
                        .MaxHp = 100,
                        .X = snap(x),
                        .Y = snap(y),
                        .PushCount = pick(0, 22),
                        .Heading = uniform(0, 359),
                        .TurnRate = static_cast<float>(pick(2, 20)),
                        .Speed = uniform(0, 40),
                        .MaxSpeed = static_cast<float>(pick(20, 80)),
                        .TargetId = target,
                        .DestX = std::clamp(x + uniform(-20, 20), 1.5f, shape.MapSide - 1.5f),
                        .DestY = std::clamp(y + uniform(-20, 20), 1.5f, shape.MapSide - 1.5f),
                        .Weapon = pick(1, 6),
                        .Range = static_cast<float>(pick(0, 9)),
                        .ShotSpeed = static_cast<float>(pick(10, 60)),
                        .ReloadTimer = uniform(0, 60),
                        .ReloadTime = static_cast<float>(pick(20, 60)),
                        .CollectPower = static_cast<float>(pick(0, 3)),
                        .Damage = static_cast<float>(pick(5, 40)),
                        .RepairPower = static_cast<float>(pick(0, 3)),
                        .Cargo = pick(-5, 5),
                        .Stance = pick(0, 3),
                        .WaypointX = x,
                        .WaypointY = y,
                        .PlayerOrder = pick(-1, 1),
                        .LifeState = pick(0, 9) == 0 ? pick(1, 3) : 0,
                        .TrackX = -100,
                        .TrackY = -100,
                        .TrackHeading = -100,
                        .Group = -1});
        world.Units.Last();
    }
    // Shots of every kind through the clusters, some of them hammers and collecting shots.
    constexpr float kShotKinds[] = {3001, 3002, 3003, 3004, 3005, 3006, 3007, 3011, 3012};
    for (int32_t i = 0; i < shape.Units / 3; ++i) {
        const Centre& c = clusters[static_cast<size_t>(pick(0, shape.Clusters - 1))];
        AddShot(world, 100010 + 10 * pick(0, shape.Units - 1), kShotKinds[pick(0, 8)], 16, pick(1, 3),
                (c.X + uniform(-c.Spread, c.Spread)) * 32, (c.Y + uniform(-c.Spread, c.Spread)) * 32,
                uniform(0, 359), uniform(5, 60), static_cast<float>(pick(0, 40)),
                static_cast<float>(pick(0, 5)), static_cast<float>(pick(1, 30)));
        world.Shots.Last();
    }
    for (int32_t i = 0; i < shape.Buildings; ++i) {
        const int32_t types[] = {1100, 1200, 1300, 1400};
        const float x = static_cast<float>(pick(2, shape.MapSide - 6));
        const float y = static_cast<float>(pick(2, shape.MapSide - 6));
        AddBuilding(world, {.Id = 200010 + 10 * i,
                            .Type = types[pick(0, 3)],
                            .Owner = pick(1, 3),
                            .Hp = static_cast<float>(pick(1, 100)),
                            .MaxHp = 100,
                            .Progress = static_cast<float>(pick(1, 10)),
                            .ProgressTotal = 10,
                            .TileX = x,
                            .TileY = y,
                            .RallyX = x,
                            .RallyY = y});
        world.Buildings.Last();
    }
}

}  // namespace play::testing
