// The units around a building: the repair works' healing and sparks, the push out of the footprint, and the
// cell index that finds the units doing exactly what a walk over every unit does.
#include "game/play/rules/buildings/units_near_building.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "game/play/rules/buildings/tests/building_world.h"
#include "game/play/world/effect_kinds.h"

namespace play {
namespace {

using testing::BuildingWorld;
using testing::kInfantryUnit;
using testing::kRocketTower;
using testing::kSpeeder;

class UnitsNearBuilding : public ::testing::Test, public BuildingWorld {};

TEST_F(UnitsNearBuilding, UnitsOverlappingTheFootprintArePushedOutward) {
    // A 2 x 2 building at cells 10 to 11: its centre is the pixel (352, 352), cell (11, 11).
    struct Case {
        const char* what;
        float x, y;
        float toX, toY;
        int32_t pushes;
    } const cases[] = {
        // dx is 0.01, so the push goes to decreasing x: 32 across the side and 16 of the unit's radius.
        {"at the centre", 11, 11, 9.5f, 11, 1},
        {"right of it", 12, 11, 12.5f, 11, 1},
        {"below it", 11, 12.25f, 11, 12.5f, 1},
        // Across the corner the footprint reaches Round(45.25) + 16 = 61 pixels; from 40 to 61 at 45 degrees.
        {"at its corner", 11.884f, 11.884f, 12.348f, 12.348f, 1},
        {"touching", 12.5f, 11, 12.5f, 11, 0},
        {"farther", 13.5f, 10, 13.5f, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world->Units.Clear();
        UnitRecord& u = AddUnitAt(kSpeeder, c.x, c.y);
        u.DestX = u.DestY = 30;
        Add(kSolarCell, 10, 10);
        Frame();
        world->Buildings.Clear();
        EXPECT_NEAR(u.X, c.toX, 2e-3);
        EXPECT_NEAR(u.Y, c.toY, 2e-3);
        EXPECT_EQ(u.PushCount, c.pushes);
        EXPECT_EQ(u.DestX, 30) << "a destination far off stays";
    }
}

TEST_F(UnitsNearBuilding, APushTakesAClosebyDestinationAlongAndTheHundredthDropsThePath) {
    UnitRecord& u = AddUnitAt(kSpeeder, 12, 11);
    u.DestX = 12.2f;
    u.DestY = 11.5f;
    u.Path = "ab";
    u.PushCount = 100;
    Add(kSolarCell, 10, 10);
    Frame();
    // Pushed to 12.5, then nudged a further 64 / 512 of a cell: the destination goes along each time.
    EXPECT_NEAR(u.X, 12.625f, 1e-4);
    EXPECT_EQ(u.DestX, u.X);
    EXPECT_EQ(u.DestY, u.Y);
    EXPECT_EQ(u.Path, "");
    EXPECT_EQ(u.PushCount, 0);
}

TEST_F(UnitsNearBuilding, OnlyUnitsInPlayWithinThreeCellsOfTheCentreCount) {
    struct Case {
        float x, y;
        int32_t lifeState;
        bool near;
    } const cases[] = {{14, 11, 0, true},
                       {14.01f, 11, 0, false},
                       {8, 8, 0, true},
                       {11, 7.99f, 0, false},
                       {11, 11, 2, true},
                       {11, 11, -1, false},
                       {std::nanf(""), 11, 0, false}};
    BuildingRecord& works = Add(kRepairWorks, 10, 10);
    for (const Case& c : cases) {
        UnitRecord u{.Hp = 1, .MaxHp = 2, .X = c.x, .Y = c.y, .LifeState = c.lifeState};
        EXPECT_EQ(IsNearBuilding(works, u), c.near) << c.x << ", " << c.y << " life " << c.lifeState;
    }
}

TEST_F(UnitsNearBuilding, TheRepairWorksHealsEveryDamagedUnitAroundItWithSparks) {
    settings.GameSpeed = 16;  // the healing is by the frame
    BuildingRecord& works = Add(kRepairWorks, 10, 10, 2);
    works.Progress = 1;  // under construction, and an enemy's
    UnitRecord& damaged = AddUnitAt(kSpeeder, 13, 12, 1);
    damaged.Hp = 50;
    UnitRecord& whole = AddUnitAt(kSpeeder, 9, 9, 1);
    Add(kSolarCell, 20, 20);
    UnitRecord& byCell = AddUnitAt(kSpeeder, 23, 23, 1);
    byCell.Hp = 50;
    RuleContext context = rules();
    context.View.ScreenScale = 1.25f;
    SeedNextDraw(5, 1);
    UpdateBuildings(*world, context, feedback);
    EXPECT_FLOAT_EQ(damaged.Hp, 50.02f);
    EXPECT_EQ(whole.Hp, 100);
    EXPECT_EQ(byCell.Hp, 50) << "only the repair works heals";
    ASSERT_EQ(world->Effects.Count(), 1u);
    const EffectRecord& spark = world->Effects.Current();
    EXPECT_EQ(spark.Sprite, kRepairSparkEffect);
    EXPECT_EQ(spark.X, 520);  // 13 x 32 x 1.25
    EXPECT_EQ(spark.Y, 480);
    EXPECT_GE(spark.Size, 3);
    EXPECT_LE(spark.Size, 5);
    EXPECT_GE(spark.Direction, 260);
    EXPECT_LE(spark.Direction, 280);
    EXPECT_GE(spark.Alpha, 200);
    for (int32_t i = 0; i < 99; ++i) UpdateBuildings(*world, context, feedback);
    EXPECT_NEAR(damaged.Hp, 52, 1e-3);
}

// Every third building has made a unit on its footprint, at the end of the list, as a factory does.
UnitRecord* AddProduct(World& world, const BuildingRecord& b, size_t k) {
    if (k % 3 != 0) return nullptr;
    world.Units.Last();
    AddTestUnit(world, kSpeeder, b.TileX + 0.5f, b.TileY + 0.5f);
    return &world.Units.Current();
}

// The step for every building in list order, the units found by a walk over the whole list.
void ServeByFullWalk(World& world, const RuleContext& context) {
    size_t k = 0;
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next(), ++k) {
        const BuildingRecord& b = world.Buildings.Current();
        AddProduct(world, b, k);
        for (bool more = world.Units.First(); more; more = world.Units.Next()) {
            UnitRecord& u = world.Units.Current();
            if (IsNearBuilding(b, u)) ServeUnit(world, context, b, u);
        }
    }
}

void ServeByCells(World& world, const RuleContext& context) {
    UnitCells cells;
    cells.Build(world);
    size_t k = 0;
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next(), ++k) {
        const BuildingRecord& b = world.Buildings.Current();
        if (UnitRecord* product = AddProduct(world, b, k)) cells.Append(*product);
        ServeUnitsNear(world, context, b, cells);
    }
}

// Crowds of units around and over buildings of every size, a few off the map or without a position.
void FillRandomWorld(BuildingWorld& w, uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> place(-12, 52);
    const int32_t types[] = {kSolarCell, kRepairWorks, kWallPiece, kRocketTower};
    w.world->PictureSizes.Set(kRocketTower, 64, 64);
    w.world->PictureSizes.Set(kRepairWorks, 192, 192);
    // Most stand close together around the crowd, a few beyond the map's edge.
    for (int32_t i = 0; i < 16; ++i) {
        const bool inCrowd = i % 4 != 0;
        const auto spread = inCrowd ? 8u : 58u;
        const auto x = static_cast<float>((inCrowd ? 8 : -9) + static_cast<int32_t>(rng() % spread));
        const auto y = static_cast<float>((inCrowd ? 8 : -9) + static_cast<int32_t>(rng() % spread));
        w.Add(types[rng() % 4], x, y);
    }
    for (int32_t i = 0; i < 200; ++i) {
        const bool inCrowd = rng() % 2 == 0;
        const float x = inCrowd ? 8 + static_cast<float>(rng() % 1000) / 100 : place(rng);
        const float y = inCrowd ? 8 + static_cast<float>(rng() % 1000) / 100 : place(rng);
        UnitRecord& u = w.AddUnitAt(rng() % 3 == 0 ? kInfantryUnit : kSpeeder, x, y);
        u.Hp = static_cast<float>(rng() % 120);
        u.LifeState = static_cast<int32_t>(rng() % 5) - 1;
        u.PushCount = static_cast<int32_t>(rng() % 110);
        u.DestX = x + static_cast<float>(rng() % 5) - 2;
        if (i % 50 == 7) u.X = std::numeric_limits<float>::quiet_NaN();
        if (i % 50 == 8) u.Y = std::numeric_limits<float>::infinity();
    }
}

std::vector<UnitRecord> UnitsOf(const World& world) {
    std::vector<UnitRecord> units;
    world.Units.ForEachConst([&](const UnitRecord& u) { units.push_back(u); });
    return units;
}

std::vector<EffectRecord> EffectsOf(const World& world) {
    std::vector<EffectRecord> effects;
    world.Effects.ForEachConst([&](const EffectRecord& e) { effects.push_back(e); });
    return effects;
}

TEST_F(UnitsNearBuilding, TheCellsFindWhatAWalkOverEveryUnitFinds) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        BuildingWorld byWalk, byCells;
        FillRandomWorld(byWalk, seed);
        FillRandomWorld(byCells, seed);
        // Several rounds, so units pushed from cell to cell are found again where they went.
        for (int32_t round = 0; round < 3; ++round) {
            rt::SeedRandom(seed + 1000 * static_cast<uint32_t>(round));
            ServeByFullWalk(*byWalk.world, byWalk.rules());
            const int32_t walkDraw = rt::Random(1000000);
            rt::SeedRandom(seed + 1000 * static_cast<uint32_t>(round));
            ServeByCells(*byCells.world, byCells.rules());
            ASSERT_EQ(rt::Random(1000000), walkDraw) << "the same random draws";
        }
        const std::vector<UnitRecord> walked = UnitsOf(*byWalk.world);
        const std::vector<UnitRecord> found = UnitsOf(*byCells.world);
        ASSERT_EQ(walked.size(), found.size());
        size_t pushed = 0;
        for (size_t i = 0; i < walked.size(); ++i) {
            // NaN positions compare unequal with themselves; their bits must match.
            EXPECT_EQ(std::memcmp(&walked[i].X, &found[i].X, sizeof(float)), 0) << i;
            EXPECT_EQ(std::memcmp(&walked[i].Y, &found[i].Y, sizeof(float)), 0) << i;
            UnitRecord a = walked[i], b = found[i];
            a.X = a.Y = b.X = b.Y = 0;
            EXPECT_EQ(a, b) << i;
            pushed += walked[i].PushCount != 0 ? 1 : 0;
        }
        EXPECT_GT(pushed, 10u) << "the crowd was pushed";
        const std::vector<EffectRecord> sparks = EffectsOf(*byWalk.world);
        const std::vector<EffectRecord> cellSparks = EffectsOf(*byCells.world);
        ASSERT_EQ(sparks.size(), cellSparks.size());
        for (size_t i = 0; i < sparks.size(); ++i) {
            EXPECT_EQ(sparks[i].X, cellSparks[i].X);
            EXPECT_EQ(sparks[i].Size, cellSparks[i].Size);
        }
    }
}

TEST_F(UnitsNearBuilding, UnitsAddedDuringThePhaseAreFoundByTheBuildingsAfter) {
    // The factory's new unit stands on the footprint of the solar cell that follows it in the list.
    Add(testing::kSpeederFactory, 10, 10).Queue = "2201     0";
    Add(kSolarCell, 11, 11);
    Frame();
    ASSERT_EQ(world->Units.Count(), 1u);
    EXPECT_EQ(world->Units.Current().PushCount, 2) << "pushed by both";
}

}  // namespace
}  // namespace play
