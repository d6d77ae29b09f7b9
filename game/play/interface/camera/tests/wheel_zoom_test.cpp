#include "game/play/interface/camera/wheel_zoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "game/play/interface/camera/camera_limits.h"
#include "game/testing/loop_test_game.h"

namespace play {
namespace {

class WheelZoom : public testing::LoopTestGame {
  protected:
    // One frame's wheel turned by the given notches, then the zoom step.
    void Turn(int32_t notches) {
        if (notches != 0) input.Apply({.kind = rt::InputEvent::Kind::Wheel, .dx = notches});
        input.Poll();
        ApplyWheelZoom(game);
    }
    // The last size each sprite number was given.
    std::map<int32_t, std::pair<int32_t, int32_t>> Sizes() const {
        std::map<int32_t, std::pair<int32_t, int32_t>> sizes;
        for (const rt::ScreenCall& c : screen.Calls())
            if (c.op == "SetSprite3DSize") sizes[c.args[0]] = {c.args[1], c.args[2]};
        return sizes;
    }
};

TEST_F(WheelZoom, NotchesStepTheZoomWithinItsRangeAndShiftTheCamera) {
    struct Case {
        const char* what;
        int32_t width, height;
        float zoom;
        int32_t notches;
        float zoomAfter, shiftX;
    };
    const Case cases[] = {
        {"one notch forward", 1024, 768, 1, 1, 1.25f, -77},
        {"stops at 2", 1024, 768, 1.75f, 3, 2, -35},
        {"nothing beyond 2", 1024, 768, 2, 1, 2, 0},
        {"back stops at 0.5", 1024, 768, 0.75f, -5, 0.5f, 384},
        {"nothing below 0.5", 1024, 768, 0.5f, -1, 0.5f, 0},
        {"no notch", 1024, 768, 1, 0, 1, 0},
        {"the shift counts the screen's height", 1280, 1024, 1, 1, 1.25f, -102.5f},
        {"from outside the range, where the divisor would be 0", 1024, 768, 0.25f, 2, 0.75f, 0},
        {"no number", 1024, 768, std::numeric_limits<float>::quiet_NaN(), 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetDisplay(c.width, c.height, c.zoom);
        game.Camera = {-500, -600};
        Turn(c.notches);
        EXPECT_EQ(game.Display.Zoom, c.zoomAfter);
        EXPECT_EQ(game.Display.ZoomScale, game.Display.ScreenScale * c.zoomAfter);
        EXPECT_EQ(game.Camera.CameraX, -500 + c.shiftX);
        EXPECT_EQ(game.Camera.CameraY, -600 + c.shiftX);
    }
}

TEST(ZoomShift, IsNeverDividedByZero) {
    EXPECT_EQ(ZoomShift(1, 1.25f, 768), -154);
    EXPECT_EQ(ZoomShift(0.25f, 0.75f, 768), 0);
    EXPECT_EQ(ZoomShift(0.5f, 0.5f, 768), 0) << "the same zoom";
}

TEST_F(WheelZoom, AChangedZoomResizesTheTilesFogDecorationsAndShadows) {
    SetDisplay(1024, 768, 1);
    screen.CreatePicture(1301, 193, 100);  // half rounds down: 96
    screen.CreatePicture(4951, 64, 64);
    Turn(1);
    const auto sizes = Sizes();
    const struct {
        int32_t sprite, side;
    } expected[] = {{3900, 40}, {4000, 40}, {4001, 41}, {4101, 41},  {4899, 41}, {4900, 40},
                    {4920, 40}, {4921, 41}, {6000, 41}, {1301, 120}, {4951, 40}, {1101, 0}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.sprite);
        ASSERT_TRUE(sizes.contains(e.sprite));
        EXPECT_EQ(sizes.at(e.sprite), std::make_pair(e.side, e.side));
    }
    EXPECT_FALSE(sizes.contains(3899));
    EXPECT_FALSE(sizes.contains(6001));

    screen.ClearCalls();
    Turn(0);
    Turn(4);  // already at the top of the range after one more notch
    Turn(1);
    EXPECT_EQ(Sizes().at(4101), std::make_pair(65, 65)) << "R(32 x 2) + 1";
    screen.ClearCalls();
    Turn(1);
    EXPECT_TRUE(Sizes().empty()) << "an unchanged zoom sizes nothing";
}

TEST(ViewRange, AViewFromOutsideIsBroughtIntoRange) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float zoom, cameraX, cameraY;
        float zoomAfter, cameraXAfter, cameraYAfter;
    };
    const Case cases[] = {
        {"in range", 1.5f, -300, -400, 1.5f, -300, -400}, {"zoom 0", 0, -300, -400, 0.5f, -300, -400},
        {"zoom too large", 7, -300, -400, 2, -300, -400}, {"zoom no number", kNaN, -300, -400, 1, -300, -400},
        {"camera no number", 1, kNaN, -400, 1, 0, -400},  {"camera infinite", 1, -kInf, kInf, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::Session game;
        game.Display.ScreenScale = 1.25f;
        game.Display.Zoom = c.zoom;
        game.Camera = {c.cameraX, c.cameraY};
        BringViewIntoRange(game);
        EXPECT_EQ(game.Display.Zoom, c.zoomAfter);
        EXPECT_EQ(game.Display.ZoomScale, 1.25f * c.zoomAfter);
        EXPECT_EQ(game.Camera.CameraX, c.cameraXAfter);
        EXPECT_EQ(game.Camera.CameraY, c.cameraYAfter);
    }
}

}  // namespace
}  // namespace play
