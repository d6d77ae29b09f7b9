#include "game/play/rules/ground/rock_pushout.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/play/world/add_records.h"
#include "game/testing/test_objects.h"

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
        PushOffRock(*world, FloorPlateRecord{2, 4331, 5, 5});
        EXPECT_NEAR(u.X, c.newX, 1e-4) << c.name;
        EXPECT_NEAR(u.Y, c.newY, 1e-4) << c.name;
        EXPECT_EQ(u.PushCount, c.newPushCount) << c.name;
        EXPECT_EQ(u.Path.empty(), !c.keepsPath) << c.name;
    }
}

}  // namespace
}  // namespace play
