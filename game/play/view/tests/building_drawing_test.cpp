#include "game/play/view/building_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/testing/draw_calls.h"
#include "game/testing/loop_test_game.h"
#include "game/testing/test_objects.h"

namespace play {
namespace {

using testing::LoopTestGame;

constexpr int32_t kFactory = 1240;

class BuildingDrawing : public LoopTestGame {
  protected:
    BuildingDrawing() {
        screen.Open(1024, 768, 32, rt::ScreenKind::Window);
        SetDisplay(1024, 768);
        world.FogGrid.Fill(0);
        game.Camera = {-40.5f, 20.5f};
        game.Loop.SpinAngle = 35;
        // A 2 x 2 radar centre at pixel (160, 224): drawn at (120, 244), 64 square.
        AddTestBuilding(world, kRadarCentre, 5, 7);
        BuildingRecord& b = building();
        b.Width = 128;
        b.Height = 128;
        b.Hp = 75;
        b.Selection = 2;
    }

    BuildingRecord& building() { return world.Buildings.Current(); }

    // The calls of one building's drawing; a sprite draw without the drawn size the recording adds.
    std::vector<std::string> Drawn() {
        screen.ClearCalls();
        DrawBuilding(game, building());
        return testing::CallLines(screen);
    }
};

TEST_F(BuildingDrawing, PictureDishCornersAndBarsInOrderAtTwoZooms) {
    struct Case {
        int32_t width, height;
        float zoom;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {1024,
         768,
         1,
         {"SetSprite3DSize 1410 64 64", "SetSprite3DRotation 1410 0", "DrawSprite3D 1410 120 244 255",
          "SetSprite3DSize 1412 32 32", "SetSprite3DRotation 1412 35", "DrawSprite3D 1412 152 276 255",
          "DrawSprite3D 9248 116 240 250", "DrawSprite3D 9286 180 240 250", "DrawSprite3D 9262 180 304 250",
          "DrawSprite3D 9224 116 304 250", "SetSprite3DSize 9300 16 10", "DrawSprite3D 9300 168 233 250",
          "SetSprite3DSize 9301 48 10", "DrawSprite3D 9301 120 233 250", "SetSprite3DSize 9302 0 10",
          "DrawSprite3D 9302 120 310 250"}},
        // ZoomScale 1.5625: the picture 100 square, the dish 50 at half a picture's width in.
        {800,
         600,
         2,
         {"SetSprite3DSize 1410 100 100", "SetSprite3DRotation 1410 0", "DrawSprite3D 1410 188 381 255",
          "SetSprite3DSize 1412 50 50", "SetSprite3DRotation 1412 35", "DrawSprite3D 1412 238 431 255",
          "DrawSprite3D 9248 184 377 250", "DrawSprite3D 9286 284 377 250", "DrawSprite3D 9262 284 477 250",
          "DrawSprite3D 9224 184 477 250", "SetSprite3DSize 9300 25 16", "DrawSprite3D 9300 262 364 250",
          "SetSprite3DSize 9301 75 16", "DrawSprite3D 9301 188 364 250", "SetSprite3DSize 9302 0 16",
          "DrawSprite3D 9302 188 484 250"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " zoom " + std::to_string(c.zoom));
        SetDisplay(c.width, c.height, c.zoom);
        EXPECT_EQ(Drawn(), c.calls);
    }
}

TEST_F(BuildingDrawing, ConstructionIsTranslucentAndItsBarShowsWhatIsLeft) {
    struct Case {
        float progress, hp;
        int32_t selection, alpha;
        std::vector<std::string> bars;  // the sizes of the lost, remaining and construction pieces
    };
    const Case cases[] = {
        {10,
         100,
         2,
         255,
         {"SetSprite3DSize 9300 0 10", "SetSprite3DSize 9301 64 10", "SetSprite3DSize 9302 0 10"}},
        {5,
         100,
         1,
         100,
         {"SetSprite3DSize 9300 0 10", "SetSprite3DSize 9301 64 10", "SetSprite3DSize 9302 32 10"}},
        {0,
         50,
         2,
         100,
         {"SetSprite3DSize 9300 32 10", "SetSprite3DSize 9301 32 10", "SetSprite3DSize 9302 64 10"}},
        {5, 100, 0, 100, {}},  // no marks without the cursor or a selection
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        building().Progress = c.progress;
        building().Hp = c.hp;
        building().Selection = c.selection;
        const std::vector<std::string> calls = Drawn();
        ASSERT_GE(calls.size(), 6u);
        EXPECT_EQ(calls[2], "DrawSprite3D 1410 120 244 " + std::to_string(c.alpha));
        EXPECT_EQ(calls[5], "DrawSprite3D 1412 152 276 " + std::to_string(c.alpha));
        std::vector<std::string> bars;
        for (const std::string& s : calls)
            if (s.starts_with("SetSprite3DSize 930")) bars.push_back(s);
        EXPECT_EQ(bars, c.bars);
        if (c.selection > 0) {
            EXPECT_EQ(calls[6], "DrawSprite3D 9248 116 240 " + std::to_string(c.selection * 125));
        }
    }
}

TEST_F(BuildingDrawing, AnImprovedSolarCellShowsItsVariantAndOtherBuildingsIgnoreIt) {
    struct Case {
        int32_t type, variant, sprite;
    };
    const Case cases[] = {{kSolarCell, 2, 1102}, {kSolarCell, 0, 1100}, {1200, 1, 1200}, {1300, 1, 1300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        building().Type = c.type;
        building().SpriteVariant = c.variant;
        building().Selection = 0;
        const std::vector<std::string> calls = Drawn();
        ASSERT_EQ(calls.size(), 3u) << "no dish but on a radar centre";
        EXPECT_EQ(calls[2], "DrawSprite3D " + std::to_string(c.sprite) + " 120 244 255");
    }
}

TEST_F(BuildingDrawing, OnlyASelectedFactoryShowsItsRallyMarkerWhereverItStands) {
    struct Case {
        int32_t type, selection;
        bool seen;
        bool marker;
    };
    const Case cases[] = {
        {kFactory, 2, true, true}, {kFactory, 2, false, true}, {kFactory, 1, true, false},
        {1200, 2, true, true},     {1260, 2, true, true},      {1300, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.selection) + (c.seen ? " seen" : ""));
        building().Type = c.type;
        building().Selection = c.selection;
        building().RallyX = 9.5f;
        building().RallyY = 3.25f;
        world.FogGrid.Fill(c.seen ? 0 : 1);
        const std::vector<std::string> calls = Drawn();
        std::vector<std::string> marker;
        bool pictureDrawn = false;
        for (const std::string& s : calls) {
            if (s.find(" 1503") != std::string::npos) marker.push_back(s);
            if (s.starts_with("DrawSprite3D " + std::to_string(c.type))) pictureDrawn = true;
        }
        EXPECT_EQ(pictureDrawn, c.seen);
        // 9.5 x 32 - 40.5 - 24 = 239.5 and 3.25 x 32 + 20.5 - 24 = 100.5, each rounded to even.
        const std::vector<std::string> expected = {
            "SetSprite3DSize 1503 48 48", "SetSprite3DRotation 1503 35", "DrawSprite3D 1503 240 100 150"};
        EXPECT_EQ(marker, c.marker ? expected : std::vector<std::string>{});
    }
}

TEST_F(BuildingDrawing, OnlyABuildingNearTheViewWhoseCellIsSeenNowIsDrawn) {
    struct Case {
        float cameraX;
        int32_t seenX, seenY;  // the one cell seen now
        bool drawn;
    };
    // The top-left corner lies at x 160 + camera: near down to -384.
    const Case cases[] = {
        {-544, 5, 7, true}, {-545, 5, 7, false}, {0, 6, 8, true}, {0, 4, 6, true}, {0, 7, 7, false},
    };
    building().Selection = 0;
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
