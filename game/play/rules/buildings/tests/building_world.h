// A small world for the buildings' phase: an open 40 x 40 map of player 1, known picture sizes, table rows
// for a few units, towers and weapons, and the rules' feedback as a list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/play/rules/buildings/building_phase.h"
#include "game/play/rules/ground/passability.h"
#include "game/play/world/add_records.h"
#include "game/play/world/item_ids.h"
#include "game/testing/recording_feedback.h"
#include "game/testing/test_objects.h"

namespace play::testing {

inline constexpr int32_t kSpeederFactory = 1220;  // 2 x 2 cells
inline constexpr int32_t kSpeeder = 2201;         // 64 x 64, weapon 1
inline constexpr int32_t kInfantryUnit = 2101;    // 32 x 32, weapon 1
inline constexpr int32_t kIonSpeeder = 2206;      // its weapon 6 has no row
inline constexpr int32_t kRocketTower = 1054;     // weapon 4
inline constexpr int32_t kMissingTower = 1056;    // no row

// What every unit made in play holds besides what a test names: no order of the player's, no track print
// yet, no group.
inline UnitRecord MadeInPlay(UnitRecord unit) {
    unit.PlayerOrder = -1;
    unit.TrackX = unit.TrackY = unit.TrackHeading = -100;
    unit.Group = -1;
    return unit;
}

struct BuildingWorld {
    BuildingWorld() {
        settings.GameSpeed = 4;
        World& w = *world;
        w.MapWidth = w.MapHeight = 41;
        w.LocalPlayer = 1;
        w.GameTime = 100;
        w.NextObjectId = 10001;
        for (int32_t type : {kSpeederFactory, kWorkVehicleFactory, kSolarCell, kIncinerator, kResearchLab,
                             kRadarCentre, kRepairWorks})
            w.PictureSizes.Set(type, 128, 128);
        for (int32_t type = kWallPiece; type < kWallPiece + 16; ++type) w.PictureSizes.Set(type, 64, 64);
        for (int32_t type : {kSpeeder, kIonSpeeder, kRocketTower, kMissingTower, 2001})
            w.PictureSizes.Set(type, 64, 64);
        w.PictureSizes.Set(kInfantryUnit, 32, 32);
        tables.Units = {
            {.Id = kSpeeder, .Class = 2, .MaxHp = 100, .MaxSpeed = 100, .TurnRate = 10, .Weapon = 1},
            {.Id = kInfantryUnit, .Class = 1, .MaxHp = 20, .MaxSpeed = 40, .TurnRate = 20, .Weapon = 1},
            {.Id = kIonSpeeder, .Class = 2, .MaxHp = 100, .MaxSpeed = 100, .TurnRate = 10, .Weapon = 6},
            {.Id = kRocketTower, .Class = 4, .MaxHp = 250, .TurnRate = 10, .Weapon = 4}};
        tables.Weapons = {{.Id = 1, .Range = 5, .ShotSpeed = 120, .ReloadTime = 33, .Damage = 3},
                          {.Id = 4, .Range = 11, .ShotSpeed = 30, .ReloadTime = 200, .Damage = 32}};
        RebuildPassabilityGrid(w);
    }

    RuleContext rules() const { return TestRules(settings, tables); }
    void Frame() { UpdateBuildings(*world, rules(), feedback); }

    // A complete building in play at (x, y), appended; its rally point is the cell beyond its corner.
    BuildingRecord& Add(int32_t type, float x, float y, int32_t owner = 1, int32_t id = 500010) {
        world->Buildings.Last();
        AddTestBuilding(*world, type, x, y, owner);
        BuildingRecord& b = world->Buildings.Current();
        b.Id = id;
        b.RallyX = x + 2;
        b.RallyY = y + 2;
        b.Stance = 2;
        return b;
    }
    UnitRecord& AddUnitAt(int32_t type, float x, float y, int32_t owner = 1) {
        world->Units.Last();
        AddTestUnit(*world, type, x, y, owner);
        return world->Units.Current();
    }

    std::unique_ptr<World> world = std::make_unique<World>();
    game::Settings settings;
    game::Tables tables;
    RecordingFeedback feedback;
};

}  // namespace play::testing
