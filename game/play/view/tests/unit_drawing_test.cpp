#include "game/play/view/unit_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/testing/draw_calls.h"
#include "game/testing/loop_test_game.h"
#include "game/testing/test_objects.h"

namespace play {
namespace {

using testing::LoopTestGame;

class UnitDrawing : public LoopTestGame {
  protected:
    UnitDrawing() {
        screen.Open(1024, 768, 32, rt::ScreenKind::Window);
        world.FogGrid.Fill(0);
        // Halves on every axis, to see each rounding.
        game.Camera = {-40.5f, 20.5f};
        // A picture 62 x 46: half 31 x 23, a quarter 15 x 11, bars 5 thick.
        AddTestUnit(world, 2402, 5.3f, 7.6f);
        UnitRecord& u = world.Units.Current();
        u.Width = 62;
        u.Height = 46;
        u.Heading = 44.6f;
        u.Hp = 75;
        u.Cargo = -5;
        u.Selection = 2;
        u.Group = 3;
    }

    UnitRecord& unit() { return world.Units.Current(); }

    // The calls of one unit's drawing; a sprite draw without the drawn size the recording adds.
    std::vector<std::string> Drawn() {
        screen.ClearCalls();
        DrawUnit(game, unit());
        return testing::CallLines(screen);
    }
};

TEST_F(UnitDrawing, PictureCornersBarsAndGroupDigitInOrderAtTwoZooms) {
    struct Case {
        int32_t width, height;
        float zoom;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {1024,
         768,
         1,
         {"SetSprite3DSize 2402 31 23", "SetSprite3DRotation 2402 45", "DrawSprite3D 2402 114 252 255",
          "DrawSprite3D 9248 110 248 250", "DrawSprite3D 9286 141 248 250", "DrawSprite3D 9262 141 271 250",
          "DrawSprite3D 9224 110 271 250", "SetSprite3DSize 9300 8 5", "DrawSprite3D 9300 138 246 250",
          "SetSprite3DSize 9301 23 5", "DrawSprite3D 9301 114 246 250", "SetSprite3DSize 9303 31 5",
          "DrawSprite3D 9303 114 276 250", "DrawPicturePart 7773 141 271 21 0 7 10 1"}},
        {800,
         600,
         2,
         {"SetSprite3DSize 2402 48 36", "SetSprite3DRotation 2402 45", "DrawSprite3D 2402 178 394 255",
          "DrawSprite3D 9248 174 390 250", "DrawSprite3D 9286 222 390 250", "DrawSprite3D 9262 222 426 250",
          "DrawSprite3D 9224 174 426 250", "SetSprite3DSize 9300 12 8", "DrawSprite3D 9300 216 384 250",
          "SetSprite3DSize 9301 36 8", "DrawSprite3D 9301 178 384 250", "SetSprite3DSize 9303 48 8",
          "DrawSprite3D 9303 178 431 250", "DrawPicturePart 7773 222 426 21 0 7 10 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " zoom " + std::to_string(c.zoom));
        SetDisplay(c.width, c.height, c.zoom);
        EXPECT_EQ(Drawn(), c.calls);
    }
}

TEST_F(UnitDrawing, BarsFollowHealthAndLoadAtTheCursorsAlpha) {
    struct Case {
        float hp;
        int32_t cargo;
        int32_t lostWidth, lostX, leftWidth, loadWidth;
    };
    const Case cases[] = {
        {100, 0, 0, 146, 31, 0},  // full health: no lost part; no cargo: a bar of width 0
        {50, 3, 16, 130, 16, 19},
        {75, -5, 8, 138, 23, 31},  // a harvester's negative load counts by its size: a full bar
    };
    unit().Selection = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        unit().Hp = c.hp;
        unit().Cargo = c.cargo;
        const std::vector<std::string> calls = Drawn();
        ASSERT_EQ(calls.size(), 14u);
        EXPECT_EQ(calls[3], "DrawSprite3D 9248 110 248 125");
        EXPECT_EQ(calls[7], "SetSprite3DSize 9300 " + std::to_string(c.lostWidth) + " 5");
        EXPECT_EQ(calls[8], "DrawSprite3D 9300 " + std::to_string(c.lostX) + " 246 125");
        EXPECT_EQ(calls[9], "SetSprite3DSize 9301 " + std::to_string(c.leftWidth) + " 5");
        EXPECT_EQ(calls[11], "SetSprite3DSize 9303 " + std::to_string(c.loadWidth) + " 5");
    }
}

TEST_F(UnitDrawing, TheGroupDigitShowsSelectedOrNotAndNoneWithoutAGroup) {
    struct Case {
        float selection;
        int32_t group;
        std::vector<std::string> afterPicture;
    };
    const Case cases[] = {
        {0, 3, {"DrawPicturePart 7773 141 271 21 0 7 10 1"}},
        {0, 0, {"DrawPicturePart 7773 141 271 0 0 7 10 1"}},
        {0, -1, {}},
        {0, 10, {}},  // the strip holds the digits 0 to 9 only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        unit().Selection = c.selection;
        unit().Group = c.group;
        const std::vector<std::string> calls = Drawn();
        ASSERT_GE(calls.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(calls.begin() + 3, calls.end()), c.afterPicture);
    }
}

TEST_F(UnitDrawing, OnlyAUnitNearTheViewWhoseCellsAreSeenNowIsDrawn) {
    struct Case {
        float cameraX;
        int32_t seenX, seenY;  // the one cell seen now
        bool drawn;
    };
    // The picture's top-left corner lies at x 155 + camera: near down to -384.
    const Case cases[] = {
        {-539, 5, 8, true}, {-540, 5, 8, false}, {0, 6, 9, true}, {0, 4, 7, true}, {0, 7, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cameraX) + " " + std::to_string(c.seenX) + "," +
                     std::to_string(c.seenY));
        game.Camera.CameraX = c.cameraX;
        world.FogGrid.Fill(1);
        world.FogGrid(c.seenX, c.seenY) = 0;
        EXPECT_EQ(!Drawn().empty(), c.drawn);
    }
}

}  // namespace
}  // namespace play
