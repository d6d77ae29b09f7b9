#include "game/play/rules/ground/wall_pieces.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "game/testing/test_objects.h"

namespace play {
namespace {

std::vector<int32_t> Types(const World& world) {
    std::vector<int32_t> types;
    world.Buildings.ForEachConst([&](const BuildingRecord& b) { types.push_back(b.Type); });
    return types;
}

class WallPiecesTest : public testing::Test {
  protected:
    void Walls(std::initializer_list<std::pair<float, float>> cells) {
        for (auto [x, y] : cells) AddTestBuilding(*world, kWall, x, y);
    }
    static constexpr int32_t kWall = 1000;
    std::unique_ptr<World> world = std::make_unique<World>();
};

TEST_F(WallPiecesTest, PiecesJoinTheirNeighbours) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> cells;
        std::vector<int32_t> types;
    };
    const Case cases[] = {
        {"single", {{5, 5}}, {1000}},
        {"row of three", {{4, 5}, {5, 5}, {6, 5}}, {1001, 1005, 1004}},
        {"column of two", {{5, 4}, {5, 5}}, {1002, 1008}},
        {"cross of five", {{5, 5}, {6, 5}, {5, 6}, {4, 5}, {5, 4}}, {1015, 1004, 1008, 1001, 1002}},
        {"diagonal neighbours do not join", {{5, 5}, {6, 6}}, {1000, 1000}},
        {"corner", {{5, 5}, {6, 5}, {5, 6}}, {1003, 1004, 1008}},
    };
    for (const Case& c : cases) {
        world->Buildings.Clear();
        // Pieces keep whatever picture they had before; the mask replaces it.
        for (auto [x, y] : c.cells) AddTestBuilding(*world, 1009, x, y);
        UpdateWallPieces(*world);
        EXPECT_EQ(Types(*world), c.types) << c.name;
    }
}

TEST_F(WallPiecesTest, OtherBuildingsNeitherJoinNorChange) {
    Walls({{5, 5}});
    AddTestBuilding(*world, 1100, 6, 5);
    AddTestBuilding(*world, 1052, 5, 6);  // a tower under construction
    UpdateWallPieces(*world);
    EXPECT_EQ(Types(*world), (std::vector<int32_t>{1000, 1100, 1052}));
    EXPECT_EQ(world->WallGrid(5, 5), 1);
    EXPECT_EQ(world->WallGrid(6, 5), 0);
}

TEST_F(WallPiecesTest, WallGridIsRebuiltAndTilesAreRounded) {
    world->WallGrid.Fill(1);
    Walls({{4.4f, 5.0f}, {5.5f, 5.0f}});  // rounds to 4 and 6 (half to even): not neighbours
    UpdateWallPieces(*world);
    int32_t marked = 0;
    for (int32_t v : world->WallGrid.Cells) marked += v;
    EXPECT_EQ(marked, 2);
    EXPECT_EQ(world->WallGrid(4, 5), 1);
    EXPECT_EQ(world->WallGrid(6, 5), 1);
    EXPECT_EQ(Types(*world), (std::vector<int32_t>{1000, 1000}));
}

TEST_F(WallPiecesTest, PiecesOnTheGridsEdgeOrOffItReadNothingOutside) {
    world->PathState.Fill(7);
    Walls({{0, 0}, {1, 0}, {256, 256}, {256, 255}, {257, 256}, {-1, 0}, {-5e9f, 3e9f}});
    UpdateWallPieces(*world);
    EXPECT_EQ(Types(*world), (std::vector<int32_t>{1001, 1004, 1008, 1002, 1004, 1001, 1000}));
    for (int32_t v : world->PathState.Cells) ASSERT_EQ(v, 7);
}

TEST_F(WallPiecesTest, CurrentElementIsKept) {
    Walls({{4, 5}, {5, 5}, {6, 5}});
    world->Buildings.First();
    world->Buildings.Next();
    auto middle = world->Buildings.Remember();
    UpdateWallPieces(*world);
    EXPECT_EQ(world->Buildings.Remember(), middle);
    world->Buildings.Rewind();
    UpdateWallPieces(*world);
    EXPECT_FALSE(world->Buildings.HasCurrent());
}

}  // namespace
}  // namespace play
