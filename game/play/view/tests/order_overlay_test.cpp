#include "game/play/view/order_overlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/loop/frame_body.h"
#include "game/play/world/add_records.h"
#include "game/play/world/path_code.h"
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

class OrderOverlay : public LoopTestGame {
  protected:
    OrderOverlay() {
        game.Camera = {-40.5f, 20.5f};
        game.Display.Zoom = 1.5f;
        game.Display.ZoomScale = 1.5f;
        game.Loop.SpinAngle = 35;
        AddOrderMarker(world, 1502, 3.3f, 4.5f, 0);
        AddOrderMarker(world, 1501, 500, 4.5f, 100010);  // far off the view: markers have no near test
    }
};

TEST_F(OrderOverlay, MarkersSpinAndCentreOnTheirPointInANewBatch) {
    DrawOrderMarkersAndPathOverlay(game);
    EXPECT_EQ(SpriteDraws(screen), (std::vector<SpriteDraw>{{1502, 63, 210, 150}, {1501, 23904, 210, 150}}));
    const std::vector<std::string> names = CallNames(screen);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 2),
              (std::vector<std::string>{"End3DFrame", "Begin3DFrame"}));
    for (const rt::ScreenCall& c : screen.CallsNamed("SetSprite3DSize")) EXPECT_EQ(c.args[1], 72);
    for (const rt::ScreenCall& c : screen.CallsNamed("SetSprite3DRotation")) EXPECT_EQ(c.args[1], 35);
}

TEST_F(OrderOverlay, ThePathOverlayShowsTheSearchAndTheCompleteWaypoints) {
    game.Display.Zoom = game.Display.ZoomScale = 1;
    world.OrderMarkers.Clear();
    world.MapWidth = 5;
    world.MapHeight = 5;
    world.PathState(1, 2) = -1;
    world.PathState(3, 0) = 2;
    world.PathState(2, 1) = 2;
    world.PathState(3, 3) = 3;
    world.PathState(5, 1) = 3;  // beyond the map
    AddTestUnit(world, 2101, 2.5f, 2.5f);
    AppendCell(world.Units.Current().Path, 4, 1);
    AppendCell(world.Units.Current().Path, 2, 2);
    world.Units.Current().Path.push_back('#');  // half a pair
    AddTestUnit(world, 2101, 3.5f, 3.5f);

    game.Settings.F9_Funk_Test = 1;
    DrawOrderMarkersAndPathOverlay(game);
    // Column by column; a cell at (x, y) lies at Round(x * 32 - 40.5), Round(y * 32 + 20.5).
    EXPECT_EQ(SpriteDraws(screen), (std::vector<SpriteDraw>{{9009, -8, 84, 100},
                                                            {9010, 24, 52, 100},
                                                            {9010, 56, 20, 100},
                                                            {9011, 56, 116, 100},
                                                            {9014, 88, 52, 100},
                                                            {9014, 24, 84, 100}}));
    for (const rt::ScreenCall& c : screen.CallsNamed("SetSprite3DSize"))
        EXPECT_EQ(c.args, (std::vector<int32_t>{c.args[0], 32, 32}));

    // Any other value leaves the overlay out; the markers stay.
    screen.ClearCalls();
    game.Settings.F9_Funk_Test = -1;
    AddOrderMarker(world, 1502, 1, 1, 0);
    DrawOrderMarkersAndPathOverlay(game);
    EXPECT_EQ(SpriteDraws(screen), (std::vector<SpriteDraw>{{1502, -32, 28, 150}}));
}

class FrameBody : public LoopTestGame {};

TEST_F(FrameBody, TheMapViewIsDrawnInTwoBatchesAfterTheFlip) {
    AddFloorPlate(world, 2, 4421, 2, 2);
    world.FogGrid.Fill(0);  // seen everywhere: no fog edges
    game.Loop.FogPhase = 1;
    AddTestUnit(world, 2101, 2.5f, 2.5f);
    world.Units.Current().Selection = 2;
    world.Units.Current().TargetId = 0;
    ASSERT_TRUE(RunFrameBody(game));
    // The plate, then the unit with its four corners and three bars, the blends of the glow, the noon's
    // darkness and the lights, and the fog edges' blend, in the first batch.
    std::vector<std::string> first(1 + 8, "DrawSprite3D");
    first.insert(first.begin(), {"Flip", "ClearScreen", "Begin3DFrame"});
    first.insert(first.end(), {"SetBlendMode", "SetBlendMode", "DrawSprite3D", "SetBlendMode", "SetBlendMode",
                               "SetBlendMode", "End3DFrame", "Begin3DFrame", "DrawSprite3D", "End3DFrame"});
    EXPECT_EQ(CallNames(MapViewCalls(screen)), first);
    const std::vector<SpriteDraw> draws = SpriteDraws(MapViewCalls(screen));
    ASSERT_EQ(draws.size(), 11u);
    EXPECT_EQ(draws[0].Sprite, 4421);
    EXPECT_EQ(draws[1].Sprite, 2101);
    EXPECT_EQ(draws[9].Sprite, 9005);
    EXPECT_EQ(draws[10].Sprite, 1502);
}

TEST_F(FrameBody, AScreen1280WideCoversTheRowsBelowTheLayoutBeforeTheFlip) {
    game.Display.ScreenWidth = 1280;
    game.Display.ScreenHeight = 1024;
    ASSERT_TRUE(RunFrameBody(game));
    std::vector<std::string> calls;
    for (const rt::ScreenCall& c : screen.Calls()) calls.push_back(c.ToString());
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5),
              (std::vector<std::string>{"Begin3DFrame", "SetSprite3DSize 9012 1280 64",
                                        "DrawSprite3D 9012 0 960 255 0 0 0 0", "End3DFrame", "Flip"}));

    screen.ClearCalls();
    game.Display.ScreenWidth = 1152;
    game.Display.ScreenHeight = 864;
    ASSERT_TRUE(RunFrameBody(game));
    EXPECT_EQ(screen.Calls().front().op, "Flip");
}

}  // namespace
}  // namespace play
