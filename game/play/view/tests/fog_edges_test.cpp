#include "game/play/view/fog_edges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "game/play/loop/frame_body.h"
#include "game/play/rules/fog/fog_tests.h"
#include "game/testing/draw_calls.h"
#include "game/testing/loop_test_game.h"
#include "game/testing/test_objects.h"

namespace play {
namespace {

using testing::CallNames;
using testing::LoopTestGame;
using testing::MapViewCalls;
using testing::SpriteDraw;
using testing::SpriteDraws;

class FogEdges : public LoopTestGame {
  protected:
    FogEdges() {
        screen.Open(1024, 768, 32, rt::ScreenKind::Window);
        world.MapWidth = 11;
        world.MapHeight = 11;
        world.FogGrid.Fill(1);
    }

    std::vector<SpriteDraw> Edges() {
        screen.ClearCalls();
        DrawFogEdges(game);
        return SpriteDraws(screen);
    }
    // The edges of block (x, y), whose square starts at the centre of cell (x, y).
    std::vector<int32_t> EdgesOfBlock(int32_t x, int32_t y) {
        std::vector<int32_t> sprites;
        for (const SpriteDraw& d : Edges())
            if (d.X == x * 32 + 16 && d.Y == y * 32 + 16) sprites.push_back(d.Sprite);
        return sprites;
    }
    void SetBlock(int32_t x, int32_t y, int32_t topLeft, int32_t topRight, int32_t bottomRight,
                  int32_t bottomLeft) {
        world.FogGrid(x, y) = topLeft;
        world.FogGrid(x + 1, y) = topRight;
        world.FogGrid(x + 1, y + 1) = bottomRight;
        world.FogGrid(x, y + 1) = bottomLeft;
    }
};

TEST_F(FogEdges, EachBlockGetsTheFogEdgeOfItsUnseenCellsAndTheDarknessEdgeOfItsNeverSeenOnes) {
    const struct {
        int32_t topLeft, topRight, bottomRight, bottomLeft;
        bool exploredNearby;  // a cell of the 6 x 6 block around, outside the 2 x 2 block, explored
        std::vector<int32_t> sprites;
    } cases[] = {
        {0, 0, 0, 0, false, {}},
        {-1, -1, -1, -1, false, {3965}},
        {1, 1, 1, 1, true, {3915}},
        {1, 1, 1, 1, false, {}},  // far from anything explored: the black background shows
        {-1, 0, 0, 0, false, {3951}},
        {0, 1, 0, 0, false, {3902}},  // never seen beside seen: darkness only
        {-1, 1, 0, 1, false, {3961, 3910}},
        {0, 0, -1, 1, false, {3962, 3908}},
        {0, -1, 1, 1, false, {3964, 3912}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.topLeft) + " " + std::to_string(c.topRight) + " " +
                     std::to_string(c.bottomRight) + " " + std::to_string(c.bottomLeft));
        world.FogGrid.Fill(1);
        SetBlock(4, 4, c.topLeft, c.topRight, c.bottomRight, c.bottomLeft);
        if (c.exploredNearby) world.FogGrid(2, 7) = -1;
        EXPECT_EQ(EdgesOfBlock(4, 4), c.sprites);
    }
}

TEST_F(FogEdges, TheSixBySixTestReadsTwoCellsBeforeAndThreeAfter) {
    const struct {
        int32_t cellX, cellY;
        bool explored;
    } cases[] = {{2, 2, true},  {7, 7, true},  {2, 7, true},  {7, 2, true}, {1, 4, false},
                 {8, 4, false}, {4, 1, false}, {4, 8, false}, {4, 4, true}};
    for (const auto& c : cases) {
        world.FogGrid.Fill(1);
        world.FogGrid(c.cellX, c.cellY) = -1;
        EXPECT_EQ(IsExplored6x6(*game.World, game.Settings, 4, 4), c.explored) << c.cellX << "," << c.cellY;
        world.FogGrid(c.cellX, c.cellY) = 0;
        EXPECT_EQ(IsExplored6x6(*game.World, game.Settings, 4, 4), c.explored) << c.cellX << "," << c.cellY;
    }
    // At the grid's corners only the cells inside it are read.
    world.FogGrid.Fill(1);
    EXPECT_FALSE(IsExplored6x6(*game.World, game.Settings, 0, 0));
    EXPECT_FALSE(IsExplored6x6(*game.World, game.Settings, 256, 256));
    world.FogGrid(0, 0) = -1;
    world.FogGrid(256, 256) = 0;
    EXPECT_TRUE(IsExplored6x6(*game.World, game.Settings, 0, 0));
    EXPECT_TRUE(IsExplored6x6(*game.World, game.Settings, -3, -3));
    EXPECT_FALSE(IsExplored6x6(*game.World, game.Settings, -4, -4));
    EXPECT_TRUE(IsExplored6x6(*game.World, game.Settings, 253, 253));
    EXPECT_FALSE(IsExplored6x6(*game.World, game.Settings, 252, 252));
    EXPECT_TRUE(IsExplored6x6(*game.World, game.Settings, 258, 258));
    EXPECT_FALSE(IsExplored6x6(*game.World, game.Settings, 259, 259));
    // Without the fog of war everything counts as explored.
    game.Settings.F9_DUNKEL = -1;
    EXPECT_TRUE(IsExplored6x6(*game.World, game.Settings, 100, 100));
}

TEST_F(FogEdges, TheWalkRunsColumnByColumnOverTheMapAndOneBlockBeyond) {
    world.MapWidth = 1;
    world.MapHeight = 1;
    world.FogGrid.Fill(-1);
    EXPECT_EQ(Edges(), (std::vector<SpriteDraw>{
                           {3965, 16, 16, 0}, {3965, 16, 48, 0}, {3965, 48, 16, 0}, {3965, 48, 48, 0}}));
}

TEST_F(FogEdges, TheLastBlocksOfTheGridReadNothingBeyondIt) {
    // The view on the grid's far corner, with the map as large as the grid or larger.
    game.Camera = {-255 * 32 - 16, -255 * 32 - 16};
    world.FogGrid.Fill(-1);
    for (int32_t side : {256, 400}) {
        world.MapWidth = world.MapHeight = side;
        bool lastBlock = false;
        for (const SpriteDraw& d : Edges()) {
            EXPECT_LE(d.X, 0) << side;
            EXPECT_LE(d.Y, 0) << side;
            lastBlock = lastBlock || (d.X == 0 && d.Y == 0);
        }
        EXPECT_TRUE(lastBlock) << side;
    }
}

TEST_F(FogEdges, EdgesSitBetweenTheCellCentresWhereCameraAndZoomPutThem) {
    const struct {
        float cameraX, cameraY, zoomScale;
        SpriteDraw draw;
    } cases[] = {
        // 3 x 32 - 40.5 + 16 = 71.5 rounds to 72 before the zoom, 3 x 32 + 20.5 + 16 = 132.5 to 132.
        {-40.5f, 20.5f, 1.5f, {3965, 108, 198, 0}},
        {-40.5f, 20.5f, 1, {3965, 72, 132, 0}},
        {0, 0, 0.5f, {3965, 56, 56, 0}},
    };
    for (const auto& c : cases) {
        world.MapWidth = world.MapHeight = 3;
        world.FogGrid.Fill(0);
        world.FogGrid(3, 3) = -1;
        world.FogGrid(4, 3) = -1;
        world.FogGrid(3, 4) = -1;
        world.FogGrid(4, 4) = -1;
        game.Camera = {c.cameraX, c.cameraY};
        game.Display.ZoomScale = c.zoomScale;
        const std::vector<SpriteDraw> draws = Edges();
        ASSERT_FALSE(draws.empty()) << c.zoomScale;
        EXPECT_EQ(draws.back(), c.draw) << c.zoomScale;
        EXPECT_EQ(game.MapDrawing.DrawX, static_cast<float>(c.draw.X));
        EXPECT_EQ(game.MapDrawing.DrawY, static_cast<float>(c.draw.Y));
    }
}

TEST_F(FogEdges, BlocksFarFromTheViewAreLeftOut) {
    // Block (0, 0) lies at -384 (near) or -385 (not) on either axis.
    const struct {
        float cameraX, cameraY;
        bool drawn;
    } cases[] = {{-400, 0, true},  {-401, 0, false}, {0, -400, true},
                 {0, -401, false}, {1136, 0, true},  {1137, 0, false}};
    world.MapWidth = world.MapHeight = 0;
    for (const auto& c : cases) {
        world.FogGrid.Fill(1);
        world.FogGrid(0, 0) = -1;  // the fog edge and, explored beside it, the darkness edge
        game.Camera = {c.cameraX, c.cameraY};
        EXPECT_EQ(Edges().size(), c.drawn ? 2u : 0u) << c.cameraX << "," << c.cameraY;
    }
}

TEST_F(FogEdges, TheEdgesDarkenByTheirColourUnderTheirOwnBlend) {
    world.FogGrid(5, 5) = -1;
    world.FogGrid(6, 6) = 0;
    screen.ClearCalls();
    DrawFogEdges(game);
    ASSERT_FALSE(screen.Calls().empty());
    EXPECT_EQ(screen.Calls().front().ToString(),
              "SetBlendMode " + std::to_string(static_cast<int32_t>(rt::BlendMode::SrcAlphaInvSrcColor)));
    for (const rt::ScreenCall& c : screen.CallsNamed("DrawSprite3D")) {
        EXPECT_EQ(c.args[3], 0);
        EXPECT_EQ(c.args[7], static_cast<int32_t>(rt::BlendMode::SrcAlphaInvSrcColor));
    }
}

TEST_F(FogEdges, WithoutTheFogOfWarNothingIsDrawn) {
    world.FogGrid(5, 5) = -1;
    for (int32_t dunkel : {0, -1}) {
        game.Settings.F9_DUNKEL = dunkel;
        screen.ClearCalls();
        DrawFogEdges(game);
        EXPECT_TRUE(screen.Calls().empty()) << dunkel;
    }
}

// A fog update frame: the ground is drawn with the fog as it was, the update follows it, and the edges of
// what the units see now end the first batch.
TEST_F(FogEdges, AFrameUpdatesTheFogAfterTheGroundAndDrawsItsEdgesAfterEverythingElseOfTheMap) {
    AddFloorPlate(world, 2, 4421, 5, 5);
    AddTestUnit(world, 2101, 5.5f, 5.5f);
    game.Loop.FogPhase = 0;
    game.Settings.TagNacht = -1;  // no darkness between the unit and the edges
    ASSERT_TRUE(RunFrameBody(game));
    EXPECT_EQ(world.FogGrid(5, 5), 0);
    std::vector<SpriteDraw> draws = SpriteDraws(MapViewCalls(screen));
    ASSERT_GE(draws.size(), 2u);
    EXPECT_EQ(draws[0].Sprite, 2101) << "the unit, seen since the update, comes before the edges";
    for (size_t i = 1; i < draws.size(); ++i)
        EXPECT_TRUE(draws[i].Sprite >= 3901 && draws[i].Sprite <= 3915) << draws[i];
    const std::vector<std::string> names = CallNames(MapViewCalls(screen));
    // The edges' blend is the last one set before them.
    const auto last = std::find(names.rbegin(), names.rend(), "SetBlendMode");
    ASSERT_NE(last, names.rend());
    const auto blend = std::prev(last.base());
    EXPECT_EQ(*(blend + static_cast<std::ptrdiff_t>(draws.size() - 1) + 1), "End3DFrame");

    // The next frame shows the ground that was seen.
    screen.ClearCalls();
    game.Loop.FogPhase = 1;
    ASSERT_TRUE(RunFrameBody(game));
    draws = SpriteDraws(screen);
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.front().Sprite, 4421);
}

}  // namespace
}  // namespace play
