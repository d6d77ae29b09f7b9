#include "game/play/interface/camera/camera_limits.h"

#include <gtest/gtest.h>

namespace play {
namespace {

TEST(CameraLimits, KeepTheViewOverTheMapAndTheLaterLimitWins) {
    struct Case {
        const char* what;
        int32_t mapWidth, mapHeight;
        float zoom, cameraX, cameraY;
        float limitedX, limitedY;
    };
    const Case cases[] = {
        {"inside", 100, 100, 1, -500, -600, -500, -600},
        {"past the left and top", 100, 100, 1, 10, 50, 0, 32},
        {"past the right and bottom", 100, 100, 1, -5000, -5000, -2432, -2432},
        {"the top at zoom 2", 100, 100, 2, 0, 20, 0, 16},
        {"the top at zoom 0.5", 100, 100, 0.5f, 0, 70, 0, 64},
        {"a narrow map at zoom 0.5", 41, 41, 0.5f, 0, 0, 224, 224},
        {"a narrow map from the left", 41, 41, 0.5f, 300, 300, 224, 224},
        {"the right edge at zoom 2", 100, 60, 2, -3000, -3000, -2816, -1536},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::Session game;
        game.World->MapWidth = c.mapWidth;
        game.World->MapHeight = c.mapHeight;
        game.Display.Zoom = c.zoom;
        game.Camera = {c.cameraX, c.cameraY};
        ApplyCameraLimits(game);
        EXPECT_EQ(game.Camera.CameraX, c.limitedX);
        EXPECT_EQ(game.Camera.CameraY, c.limitedY);
    }
}

}  // namespace
}  // namespace play
