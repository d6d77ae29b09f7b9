#include "game/play/rules/ground/rock_pushout.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/play/load/floor_plates.h"
#include "game/play/rules/direct_forms.h"
#include "game/play/rules/ground/spice_growth.h"
#include "game/play/world/add_records.h"
#include "game/play/world/terrain_kinds.h"
#include "game/testing/random_worlds.h"
#include "game/testing/recording_feedback.h"
#include "game/testing/test_objects.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

TEST(RockPushout, RockTilesAreEveryTileWithStoneOnIt) {
    for (int32_t sprite : {4301, 4314, 4331, 4334, 4349, 4501, 4514, 4549, 4701, 4749})
        EXPECT_TRUE(IsRockTile(sprite)) << sprite;
    for (int32_t sprite : {4300, 4350, 4421, 4500, 4550, 4631, 4700, 4750, 4121})
        EXPECT_FALSE(IsRockTile(sprite)) << sprite;
}

// A rock plate at cell (5, 5), its centre at (5.5, 5.5), and one unit 64 pixels wide: reach 32 pixels.
TEST(RockPushout, UnitsWithinReachOfTheTileCentreAreMovedAway) {
    struct Case {
        const char* name;
        float x, y;
        int32_t pushCount;
        float newX, newY;
        int32_t newPushCount;
        bool keepsPath;
    };
    const Case cases[] = {
        {"on the centre: towards decreasing x", 5.5f, 5.5f, 0, 4.5f, 5.5f, 1, true},
        {"right of the centre", 6.0f, 5.5f, 3, 6.5f, 5.5f, 4, true},
        {"above the centre", 5.5f, 5.0f, 0, 5.5f, 4.5f, 1, true},
        // d = Round(sqrt(16² + 16²)) = 23, overlap 9 pixels at 225 degrees.
        {"at the tile's top-left corner", 5.0f, 5.0f, 0, 5.0f - 0.19887f, 5.0f - 0.19887f, 1, true},
        {"beyond reach", 6.6f, 5.5f, 7, 6.6f, 5.5f, 7, true},
        {"more than two cells off", 7.6f, 5.5f, 7, 7.6f, 5.5f, 7, true},
        // The 21st push: the path goes and the unit moves on by 64 / 512 of a cell.
        {"the push past 20", 5.5f, 5.5f, 20, 4.5f - 0.125f, 5.5f, 0, false},
        {"a count beyond the limit", 5.5f, 5.5f, INT32_MAX, 4.5f - 0.125f, 5.5f, 0, false},
    };
    for (const Case& c : cases) {
        auto world = std::make_unique<World>();
        AddTestUnit(*world, 2101, c.x, c.y);
        UnitRecord& u = world->Units.Current();
        u.Width = 64;
        u.PushCount = c.pushCount;
        u.Path = "ABCD";
        u.LifeState = 2;  // dying units are pushed too
        world->MapWidth = world->MapHeight = 41;
        UnitCells cells;
        cells.Build(*world);
        PushOffRock(*world, FloorPlateRecord{2, 4331, 5, 5}, &cells);
        EXPECT_NEAR(u.X, c.newX, 1e-4) << c.name;
        EXPECT_NEAR(u.Y, c.newY, 1e-4) << c.name;
        EXPECT_EQ(u.PushCount, c.newPushCount) << c.name;
        EXPECT_EQ(u.Path.empty(), !c.keepsPath) << c.name;
    }
}

// The spice phase through the units by cell against the walk over every unit for every rock plate: the same
// pushes in the same order, on many random worlds with rock fields.
TEST(RockPushout, ThroughTheCellsAsByTheWalkOnRandomWorlds) {
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        const testing::RandomWorldShape shape{
            .Units = 200, .Buildings = 0, .MapSide = 60, .Clusters = 3, .OnCellCentres = seed % 2 == 0};
        std::vector<UnitRecord> after[2];
        for (const bool direct : {true, false}) {
            auto world = std::make_unique<World>();
            testing::FillRandomWorld(*world, seed, shape);
            // Patches of rock among sand and earth, so that rock transitions border every field.
            for (int32_t x = 0; x <= shape.MapSide; ++x)
                for (int32_t y = 0; y <= shape.MapSide; ++y)
                    world->TerrainGrid(x, y) = (x / 7 + y / 5 + static_cast<int32_t>(seed)) % 3 == 0
                                                   ? SteinColour
                                               : (x + y) % 2 ? SandColour
                                                             : ErdeColour;
            rt::SeedRandom(seed);
            BuildFloorPlates(*world);
            UseDirectForms(direct);
            RecordingFeedback feedback;
            for (int32_t frame = 0; frame < 20; ++frame) GrowSpice(*world, feedback);
            UseDirectForms(false);
            world->Units.ForEachConst([&](const UnitRecord& u) { after[direct].push_back(u); });
        }
        ASSERT_EQ(after[0], after[1]) << "seed " << seed;
    }
}

}  // namespace
}  // namespace play
