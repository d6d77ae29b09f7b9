// The work vehicles finish every kind of work at the slowest, the usual and the fastest game speed, with the
// unit pass and the shot pass running frames on a small map.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "game/play/load/floor_plates.h"
#include "game/play/rules/combat/shots.h"
#include "game/play/rules/harvest/harvesting.h"
#include "game/play/rules/unit_pass/unit_pass.h"
#include "game/play/world/terrain_kinds.h"
#include "game/testing/test_objects.h"
#include "game/testing/unit_world.h"

namespace play {
namespace {

constexpr int32_t kPlant = 1300;  // 2 x 2 cells
constexpr int32_t kPlantId = 600;

// The shipped tables' values: the harvester collects with weapon 12, the builder hammers with 11.
struct TableValues {
    float TurnRate, MaxSpeed;
    int32_t Weapon;
    float Range, ReloadTime, RepairPower;
};
constexpr TableValues kHarvesterValues{4, 40, 12, 3, 300, 0};
constexpr TableValues kBuilderValues{5, 60, 11, 4, 66, 5};

class WorkAtGameSpeeds : public testing::TestWithParam<float> {
  protected:
    WorkAtGameSpeeds() {
        w.session.Settings.GameSpeed = GetParam();
        world().PictureSizes.Set(kPlant, 128, 128);
        world().TerrainGrid.Fill(SandColour);
        BuildFloorPlates(world());
    }
    World& world() { return w.world(); }

    // A work vehicle at work (stance 3) with its values from the tables.
    UnitRecord& AtWork(float type, const TableValues& v, float x, float y, float heading) {
        UnitRecord& u = w.Add(type, x, y);
        u.Heading = heading;
        u.Stance = 3;
        u.TurnRate = v.TurnRate;
        u.MaxSpeed = v.MaxSpeed;
        u.Weapon = v.Weapon;
        u.Range = v.Range;
        u.ShotSpeed = 20;
        u.ReloadTime = v.ReloadTime;
        u.RepairPower = v.RepairPower;
        u.Damage = 0;
        return u;
    }
    BuildingRecord& Building(float tileX, float tileY) {
        world().Buildings.Last();
        AddTestBuilding(world(), kPlant, tileX, tileY);
        BuildingRecord& b = world().Buildings.Current();
        b.Id = kPlantId;
        return b;
    }

    // Frames until done() holds, at most the game seconds given (the time the work needs, with room).
    int32_t RunUntil(int32_t gameSeconds, const std::function<bool()>& done) {
        const int32_t limit = gameSeconds / static_cast<int32_t>(GetParam());
        for (int32_t frame = 1; frame <= limit; ++frame) {
            world().GameTime += 1;
            UpdateShots(world(), w.rules(), w.feedback);
            UpdateUnits(world(), w.rules(), w.feedback);
            if (done()) return frame;
        }
        return -1;
    }

    UnitWorld w;
};

TEST_P(WorkAtGameSpeeds, AHarvesterTakesFiveLoadsOfSpice) {
    // The spice lies behind it: it has to turn round first.
    for (int32_t y = 3; y <= 8; ++y) world().TerrainGrid(3, y) = SpiceColour;
    BuildFloorPlates(world());
    UnitRecord& h = AtWork(kHarvester, kHarvesterValues, 8.5f, 5.5f, 0);
    // Five reloads of 300 game seconds and the drives between the vertices.
    EXPECT_GT(RunUntil(4000, [&] { return h.Cargo == -kFullCargo; }), 0) << "cargo " << h.Cargo;
}

TEST_P(WorkAtGameSpeeds, AFullHarvesterUnloadsAtItsPlant) {
    Building(3, 4);
    UnitRecord& h = AtWork(kHarvester, kHarvesterValues, 9.5f, 8.5f, 0);
    h.Cargo = -5;
    EXPECT_GT(RunUntil(4000, [&] { return world().Players[1].Money == 500; }), 0) << "cargo " << h.Cargo;
    EXPECT_EQ(h.Cargo, 0);
}

TEST_P(WorkAtGameSpeeds, ABuilderConstructsABuilding) {
    BuildingRecord& b = Building(10, 10);
    b.Progress = 0;
    b.ProgressTotal = 100;
    AtWork(kBuilder, kBuilderValues, 4.5f, 4.5f, 180);
    // 21 blows of 66 game seconds each.
    EXPECT_GT(RunUntil(3000, [&] { return b.Progress == b.ProgressTotal; }), 0) << "progress " << b.Progress;
}

TEST_P(WorkAtGameSpeeds, ABuilderRepairsABuildingAndATower) {
    BuildingRecord& b = Building(10, 10);
    b.Hp = 50;
    AtWork(kBuilder, kBuilderValues, 4.5f, 4.5f, 180);
    EXPECT_GT(RunUntil(2000, [&] { return b.Hp == b.MaxHp; }), 0) << "hit points " << b.Hp;
    world().Buildings.Clear();
    UnitRecord& tower = w.Add(kTower, 8.5f, 8.5f);
    tower.Hp = 200;
    tower.MaxHp = 250;
    EXPECT_GT(RunUntil(2000, [&] { return tower.Hp == tower.MaxHp; }), 0) << "hit points " << tower.Hp;
}

INSTANTIATE_TEST_SUITE_P(Speeds, WorkAtGameSpeeds, testing::Values(1.0f, 4.0f, 16.0f),
                         [](const testing::TestParamInfo<float>& info) {
                             return "Speed" + std::to_string(static_cast<int32_t>(info.param));
                         });

}  // namespace
}  // namespace play
