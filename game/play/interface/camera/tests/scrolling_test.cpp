#include "game/play/interface/camera/scrolling.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/input/keys.h"
#include "game/play/interface/camera/camera_limits.h"

namespace play {
namespace {

TEST(Scrolling, EachEdgeAndArrowMovesTheCameraOnItsOwn) {
    struct Case {
        const char* what;
        int32_t mouseX, mouseY;
        std::vector<int32_t> held;
        int32_t scroll;
        float dx, dy;
    };
    const Case cases[] = {
        {"nothing", 512, 384, {}, 4, 0, 0},
        {"left edge", 0, 384, {}, 4, 32, 0},
        {"right edge", 1024, 384, {}, 4, -32, 0},
        {"top edge", 512, 0, {}, 4, 0, 32},
        {"bottom edge", 512, 768, {}, 4, 0, -32},
        {"Left", 512, 384, {game::kLeft}, 4, 32, 0},
        {"Right", 512, 384, {game::kRight}, 4, -32, 0},
        {"Up", 512, 384, {game::kUp}, 4, 0, 32},
        {"Down", 512, 384, {game::kDown}, 4, 0, -32},
        {"Right at speed 1", 512, 384, {game::kRight}, 1, -8, 0},
        {"Down at speed 8", 512, 384, {game::kDown}, 8, 0, -64},
        {"diagonally", 1024, 0, {}, 2, -16, 16},
        {"the left edge and Right cancel", 0, 384, {game::kRight}, 4, 0, 0},
        {"Up and Down cancel", 512, 384, {game::kUp, game::kDown}, 4, 0, 0},
        {"just inside the edges", 1, 767, {}, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::Session game;
        game.Settings.Scroll = c.scroll;
        game.Cursor.MouseX = c.mouseX;
        game.Cursor.MouseY = c.mouseY;
        for (int32_t key : c.held) game.InputState.Snapshot.KeyDown[static_cast<size_t>(key)] = true;
        game.Camera = {-1000, -1000};
        ScrollCamera(game);
        EXPECT_EQ(game.Camera.CameraX, -1000 + c.dx);
        EXPECT_EQ(game.Camera.CameraY, -1000 + c.dy);
    }
}

TEST(Scrolling, HoldingRightStopsAtTheRightLimit) {
    game::Session game;
    game.World->MapWidth = game.World->MapHeight = 41;
    game.InputState.Snapshot.KeyDown[game::kRight] = true;
    game.Cursor = {512, 384, 512, 384};
    game.Camera = {-480, -100};
    std::vector<float> path;
    for (int32_t frame = 0; frame < 4; ++frame) {
        ScrollCamera(game);
        ApplyCameraLimits(game);
        path.push_back(game.Camera.CameraX);
    }
    EXPECT_EQ(path, (std::vector<float>{-512, -544, -544, -544})) << "41 x 32 - 768 = 544";
}

}  // namespace
}  // namespace play
