#include "game/play/interface/mouse/drag_box.h"

#include <gtest/gtest.h>

#include "game/testing/draw_calls.h"
#include "runtime/media/recording_screen.h"

namespace play {
namespace {

TEST(DragBox, CoversTheBoxBetweenTheCornersWithMirroredSizes) {
    struct Case {
        const char* what;
        int32_t startX, startY, endX, endY;
        float zoomScale;
        int32_t width, height, x, y;
    };
    // The camera stands at (-100.25, -50.75).
    const Case cases[] = {
        {"down and right", 300, 200, 340, 260, 1, 40, 60, 200, 149},
        {"up and left", 340, 260, 300, 200, 1, -40, -60, 240, 209},
        {"up and right: from the end's row", 300, 260, 340, 200, 1, 40, 60, 200, 149},
        {"down and left: mirrored both ways", 340, 200, 300, 260, 1, -40, -60, 240, 209},
        {"zoomed", 300, 200, 340, 260, 1.25f, 50, 75, 250, 186},
        {"no drag", -1, -1, -1, -1, 1, 0, 0, -101, -52},
        {"a line has no height", 300, 200, 340, 200, 1, 40, 0, 200, 149},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::RecordingScreen screen;
        game::Session game;
        game.Screen = &screen;
        game.Display.ZoomScale = c.zoomScale;
        game.Camera = {-100.25f, -50.75f};
        game.Interface.DragStartX = c.startX;
        game.Interface.DragStartY = c.startY;
        game.Interface.DragEndX = c.endX;
        game.Interface.DragEndY = c.endY;
        DrawDragBox(game);
        const std::vector<std::string> expected = {
            "SetSprite3DSize 9005 " + std::to_string(c.width) + " " + std::to_string(c.height),
            "DrawSprite3D 9005 " + std::to_string(c.x) + " " + std::to_string(c.y) + " 100"};
        EXPECT_EQ(testing::CallLines(screen), expected);
    }
}

}  // namespace
}  // namespace play
