#include "game/play/rules/ground/passability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/testing/test_objects.h"

namespace play {
namespace {

class PassabilityTest : public testing::Test {
  protected:
    void SetUp() override {
        world->MapWidth = 41;  // "X : 40"
        world->MapHeight = 41;
        world->PictureSizes.Set(1200, 192, 192);
        world->PictureSizes.Set(1400, 128, 128);
        world->PictureSizes.Set(1100, 64, 64);
        world->PictureSizes.Set(1054, 64, 64);
    }
    int32_t Cell(int32_t x, int32_t y) const { return world->ObstacleGrid(x, y); }

    std::unique_ptr<World> world = std::make_unique<World>();
};

TEST_F(PassabilityTest, OnlyTheMapsInnerCellsAreFree) {
    world->ObstacleGrid.Fill(7);
    RebuildPassabilityGrid(*world);
    for (int32_t y = 0; y < kGridSize; ++y) {
        for (int32_t x = 0; x < kGridSize; ++x) {
            bool inner = x >= 1 && x <= 39 && y >= 1 && y <= 39;
            ASSERT_EQ(Cell(x, y), inner ? 0 : -1) << x << ", " << y;
        }
    }
    // A map larger than the grid still keeps the grid's outer ring blocked.
    world->MapWidth = 300;
    RebuildPassabilityGrid(*world);
    EXPECT_EQ(Cell(255, 20), 0);
    EXPECT_EQ(Cell(256, 20), -1);
}

TEST_F(PassabilityTest, BuildingFootprintsBlockWhateverTheirState) {
    AddTestBuilding(*world, 1200, 10, 20);        // 3 x 3, in play
    AddTestBuilding(*world, 1100, 30, 5, 2, -3);  // 1 x 1, waiting to appear
    AddTestBuilding(*world, 1400, 5, 30, 3, 2);   // 2 x 2, dying
    world->Buildings.Current().Progress = 1;      // and under construction
    RebuildPassabilityGrid(*world);
    for (int32_t y = 19; y <= 23; ++y) {
        for (int32_t x = 9; x <= 13; ++x) {
            bool inside = x >= 10 && x <= 12 && y >= 20 && y <= 22;
            EXPECT_EQ(Cell(x, y), inside ? -1 : 0) << x << ", " << y;
        }
    }
    EXPECT_EQ(Cell(30, 5), -1);
    EXPECT_EQ(Cell(31, 5), 0);
    EXPECT_EQ(Cell(6, 31), -1);
    EXPECT_EQ(Cell(7, 31), 0);
}

TEST_F(PassabilityTest, ResearchLabsAreCountedPerOwner) {
    world->Players[2].ResearchLabs = 9;
    world->Players[4].ResearchLabs = 9;
    AddTestBuilding(*world, 1400, 2, 2, 2);
    AddTestBuilding(*world, 1400, 6, 2, 2, -5);  // a delayed laboratory counts already
    AddTestBuilding(*world, 1400, 10, 2, 3);
    AddTestBuilding(*world, 1200, 14, 2, 2);
    AddTestBuilding(*world, 1400, 18, 2, 0);  // owners without a player record to count into
    AddTestBuilding(*world, 1400, 22, 2, 99);
    RebuildPassabilityGrid(*world);
    EXPECT_EQ(world->Players[2].ResearchLabs, 2);
    EXPECT_EQ(world->Players[3].ResearchLabs, 1);
    EXPECT_EQ(world->Players[4].ResearchLabs, 0);
    EXPECT_EQ(world->Players[0].ResearchLabs, 0);
}

TEST_F(PassabilityTest, FinishedTowersBlockTheirCellAndOtherUnitsNever) {
    AddTestUnit(*world, 1054, 10, 7);  // stands at 10.5, 7.5
    AddTestUnit(*world, 2401, 20.5f, 20.5f);
    RebuildPassabilityGrid(*world);
    EXPECT_EQ(Cell(10, 7), -1);
    EXPECT_EQ(Cell(11, 7), 0);
    EXPECT_EQ(Cell(10, 8), 0);
    EXPECT_EQ(Cell(20, 20), 0);
}

TEST_F(PassabilityTest, OnlyTheRockTransitionPlatesBlock) {
    struct Case {
        int32_t sprite;
        bool blocks;
    };
    const Case cases[] = {{4300, false}, {4301, true},  {4314, true},  {4329, true},  {4330, false},
                          {4331, false}, {4334, false}, {4500, false}, {4501, true},  {4529, true},
                          {4530, false}, {4531, false}, {4701, false}, {4121, false}, {4631, false}};
    int32_t x = 1;
    for (const Case& c : cases) {
        AddFloorPlate(*world, x, c.sprite, x, 3);
        ++x;
    }
    RebuildPassabilityGrid(*world);
    x = 1;
    for (const Case& c : cases) EXPECT_EQ(Cell(x++, 3), c.blocks ? -1 : 0) << c.sprite;
}

TEST_F(PassabilityTest, FootprintsAndPositionsOffTheGridAreClipped) {
    world->MapWidth = 257;
    world->MapHeight = 257;
    world->PathState.Fill(7);  // the grid stored after ObstacleGrid must stay untouched
    world->TerrainGrid.Fill(7);
    AddTestBuilding(*world, 1200, 255, 254);  // reaches 257 on both axes
    AddTestBuilding(*world, 1200, -2, 100);   // starts off the grid
    AddTestBuilding(*world, 1200, 3e9f, -3e9f);
    AddTestBuilding(*world, 1200, NAN, 50);
    world->Buildings.Current().Width = 1 << 30;
    AddTestUnit(*world, 1052, 1e9f, -1e9f);
    AddTestUnit(*world, 1056, NAN, NAN);
    AddFloorPlate(*world, 2, 4301, 300, -1);
    RebuildPassabilityGrid(*world);
    EXPECT_EQ(Cell(255, 254), -1);
    EXPECT_EQ(Cell(254, 254), 0);
    EXPECT_EQ(Cell(1, 100), 0);  // the footprint -2 .. 0 is not shifted onto the grid
    for (int32_t v : world->PathState.Cells) ASSERT_EQ(v, 7);
    for (int32_t v : world->TerrainGrid.Cells) ASSERT_EQ(v, 7);
}

TEST_F(PassabilityTest, CurrentElementsAreKept) {
    for (int32_t i = 0; i < 3; ++i) AddTestBuilding(*world, 1100, 2 + 2 * i, 2);
    for (int32_t i = 0; i < 3; ++i) AddTestUnit(*world, 2101, 2.5f + i, 9.5f);
    world->Buildings.First();
    world->Buildings.Next();
    auto middle = world->Buildings.Remember();
    world->Units.Rewind();
    RebuildPassabilityGrid(*world);
    EXPECT_EQ(world->Buildings.Remember(), middle);
    EXPECT_FALSE(world->Units.HasCurrent());
    // A walk that rebuilds in its middle visits every record once.
    int32_t visited = 0;
    for (bool ok = world->Units.First(); ok; ok = world->Units.Next()) {
        RebuildPassabilityGrid(*world);
        ++visited;
    }
    EXPECT_EQ(visited, 3);
}

}  // namespace
}  // namespace play
