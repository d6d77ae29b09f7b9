// The left button while a building is being placed, and the build cursor's test at the end of the phase.
#include <gtest/gtest.h>

#include <vector>

#include "game/play/interface/mouse/cursor_points.h"
#include "game/play/interface/mouse/tests/mouse_test_game.h"
#include "game/play/world/add_records.h"

namespace play {
namespace {

using testing::kSolar;
using testing::kTankType;
using testing::kWallType;

constexpr int32_t kEarth = 4121;
constexpr int32_t kSand = 4421;

class PlacingByMouse : public testing::MouseTestGame {
  protected:
    PlacingByMouse() {
        for (int32_t x = 1; x <= 99; ++x)
            for (int32_t y = 1; y <= 99; ++y) AddFloorPlate(world, x * 100 + y, kEarth + (x + y) % 4, x, y);
        game.Tables.Buildings = {{kSolar, 1000, 350, 80, 3}, {kWallType, 50, 600, 20, 0}};
        world.NextObjectId = 10001;
    }

    std::vector<int32_t> Types() const {
        std::vector<int32_t> types;
        world.Buildings.ForEachConst([&](const BuildingRecord& b) { types.push_back(b.Type); });
        return types;
    }
};

TEST_F(PlacingByMouse, TheCursorCellFollowsCameraAndZoom) {
    struct Case {
        float zoom, cameraX, cameraY;
        int32_t mouseX, mouseY;
        int32_t cellX, cellY;
    };
    const Case cases[] = {
        {1, 0, 0, 650, 650, 20, 20},   {1, 0, 0, 639, 640, 19, 20},           {1, -100.5f, -40, 0, 0, 3, 1},
        {2, -100, -50, 101, 77, 4, 2}, {0.5f, -1000, -2000, 100, 10, 37, 63}, {1, 40, 40, 0, 0, -2, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mouseX << ", " << c.mouseY << " at zoom " << c.zoom);
        game.Display.Zoom = c.zoom;
        game.Camera = {c.cameraX, c.cameraY};
        PointAtScreen(c.mouseX, c.mouseY);
        const CellPoint cell = CursorCell(game);
        EXPECT_EQ(cell.X, c.cellX);
        EXPECT_EQ(cell.Y, c.cellY);
    }
}

TEST_F(PlacingByMouse, ThePressPlacesAtTheCursorCellAndTheBuildingStaysChosen) {
    UnitRecord& tank = Unit(kTankType, 20.5f, 20.5f);  // a unit under the cursor does not block
    tank.Selection = 2;
    game.Interface.BuildItem = kSolar;
    PointAt(650, 650);
    Frame(false);
    EXPECT_EQ(game.Interface.PlacementBlocked, 0) << "the build cursor shows a free site";
    Frame(true);
    ASSERT_EQ(world.Buildings.Count(), 1u);
    world.Buildings.First();
    EXPECT_EQ(world.Buildings.Current().TileX, 20);
    EXPECT_EQ(world.Buildings.Current().TileY, 20);
    EXPECT_EQ(world.Players[1].Money, 99000);
    EXPECT_EQ(game.Interface.PlacementBlocked, 1) << "the site is taken now";
    EXPECT_EQ(game.Interface.DragStartX, -1) << "no drag starts";
    Frame(true);
    Frame(false);
    Rest();
    EXPECT_EQ(world.Buildings.Count(), 1u) << "one cell never receives two";
    EXPECT_EQ(tank.Selection, 2) << "nothing is selected or deselected";
    EXPECT_EQ(game.Interface.BuildItem, kSolar);

    PointAt(750, 650);
    LeftClick();
    EXPECT_EQ(world.Buildings.Count(), 2u);
    EXPECT_EQ(world.Players[1].Money, 98000);
}

TEST_F(PlacingByMouse, TheBuildCursorsTestFollowsTheCursorWithoutAClick) {
    game.Interface.BuildItem = kSolar;
    for (bool ok = world.FloorPlates.First(); ok; ok = world.FloorPlates.Next()) {
        FloorPlateRecord& p = world.FloorPlates.Current();
        if (p.TileX == 31 && p.TileY == 31) p.Sprite = kSand;
    }
    struct Case {
        float camera, x, y;
        int32_t blocked;
    };
    // The sand cell at 31, 31 and the map's edge block.
    for (const Case& c : {Case{-600, 970, 970, 1}, Case{-600, 1010, 1010, 1}, Case{-600, 1030, 1030, 0},
                          Case{-600, 900, 900, 0}, Case{0, 10, 100, 1}, Case{0, 40, 100, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        game.Camera = {c.camera, c.camera};
        PointAt(c.x, c.y);
        Frame(false);
        EXPECT_EQ(game.Interface.PlacementBlocked, c.blocked);
    }
    EXPECT_TRUE(world.Buildings.Empty());
}

TEST_F(PlacingByMouse, NothingIsPlacedOverTheSidebarOrWithoutMoney) {
    game.Interface.BuildItem = kSolar;
    game.Camera = {-200, 0};
    PointAtScreen(800, 400);
    LeftClick();
    EXPECT_TRUE(world.Buildings.Empty());

    struct Case {
        int32_t money;
        size_t buildings;
        int32_t moneyAfter;
    };
    for (const Case& c : {Case{999, 0, 999}, Case{1000, 1, 0}}) {
        SCOPED_TRACE(c.money);
        world.Buildings.Clear();
        world.Players[1].Money = c.money;
        PointAt(650, 650);
        LeftClick();
        EXPECT_EQ(world.Buildings.Count(), c.buildings);
        EXPECT_EQ(world.Players[1].Money, c.moneyAfter);
    }
}

TEST_F(PlacingByMouse, AWallDraggedOverARowPlacesOnePiecePerCellAndTheyJoinUp) {
    game.Interface.BuildItem = kWallType;
    world.Players[1].Money = 1000;
    PointAt(330, 330);  // cell 10, 10
    Frame(true);
    // 8 mickeys at Maus 15 are 12 pixels: three frames in each cell of 32 pixels, and on into cell 13.
    for (int32_t i = 0; i < 9; ++i) Frame(true, false, 8, 0);
    Frame(false);
    EXPECT_EQ(game.Cursor.MouseX, 438);
    EXPECT_EQ(Types(), (std::vector<int32_t>{kWallType + 1, kWallType + 5, kWallType + 5, kWallType + 4}));
    std::vector<float> cells;
    world.Buildings.ForEachConst([&](const BuildingRecord& b) { cells.push_back(b.TileX); });
    EXPECT_EQ(cells, (std::vector<float>{10, 11, 12, 13}));
    EXPECT_EQ(world.Players[1].Money, 1000 - 4 * 50);
    EXPECT_EQ(world.ObstacleGrid(13, 10), -1);
}

TEST_F(PlacingByMouse, AfterARightClickTheLeftButtonSelectsAgain) {
    UnitRecord& tank = Unit(kTankType, 20.5f, 20.5f);
    game.Interface.BuildItem = kSolar;
    PointAt(800 - 200, 650);
    RightClick();
    EXPECT_EQ(game.Interface.BuildItem, game::kNoItem);
    EXPECT_TRUE(world.Buildings.Empty()) << "the right button places nothing";
    PointAt(656, 656);
    LeftClick();
    EXPECT_EQ(tank.Selection, 2);
    EXPECT_TRUE(world.Buildings.Empty());
}

}  // namespace
}  // namespace play
