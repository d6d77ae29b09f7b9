// The build cursor in screenshots, at two screen sizes: while a solar cell from the construction menu is
// being placed, its footprint under the cursor shows the green square and the building over the ground on
// plain earth, and the red square on sand, each over the ground of the same place in a frame without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/numbers.h"
#include "tests/command/command_script.h"
#include "tests/game/screen_model.h"

namespace command_e2e {
namespace {

using game_e2e::Sprite;

constexpr int32_t kSquareAlpha = 128, kBuildingAlpha = 155;
constexpr int32_t kFreeX = 14, kFreeY = 12;  // plain earth
constexpr int32_t kSandX = 17, kSandY = 19;  // sand under the whole footprint
constexpr float kCursorSide = 20;

// The pixels of the footprint at cell (x, y) that the square and the building over the ground of the
// reference shot cannot give; the mouse cursor's square at `mouse` is left out.
int32_t FootprintMisses(const rt::Image& shot, const rt::Image& reference, const rt::Image& square,
                        const rt::Image& building, const ScreenSize& screen, int32_t x, int32_t y,
                        const DesignPoint& mouse) {
    const float s = screen.Scale();
    const Camera camera = CameraOf(screen);
    const int32_t side = rt::Round(64 * s);
    const int32_t left = rt::Round(static_cast<float>(rt::Round(static_cast<float>(x * 32) + camera.X)) * s);
    const int32_t top = rt::Round(static_cast<float>(rt::Round(static_cast<float>(y * 32) + camera.Y)) * s);
    const Sprite ground{&square, left, top, side, side, kSquareAlpha};
    const Sprite over{&building, left, top, side, side, kBuildingAlpha};
    const int32_t mouseX = rt::Round(static_cast<float>(mouse.X) * s) - 1;
    const int32_t mouseY = rt::Round(static_cast<float>(mouse.Y) * s) - 1;
    const int32_t mouseSide = rt::Round(kCursorSide * s) + 2;
    int32_t misses = 0;
    for (int32_t py = top; py < top + side; ++py)
        for (int32_t px = left; px < left + side; ++px) {
            if (px >= mouseX && px < mouseX + mouseSide && py >= mouseY && py < mouseY + mouseSide) continue;
            misses += !game_e2e::CanGive(shot.At(px, py), {&ground, &over}, 0, px, py, reference.At(px, py));
        }
    return misses;
}

class BuildCursorShot : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(BuildCursorShot, GreenOverPlainEarthRedOverSand) {
    const ScreenSize screen = GetParam();
    mapfile::MapFile map = PlainEarthMap(10000);
    PutObject(map, 2001, 11, 12, 1);
    PutSand(map, 16, 18, 4, 4);
    InstalledGame game;
    const int32_t entry = GameEntry(game, "Cursor", map, screen);
    ASSERT_GT(entry, 0);

    MouseScript s(screen, CameraOf(screen));
    const int32_t before = s.Wait(1);
    s.Click(s.OnMap(11.5f, 12.5f));
    s.Click(kSolarButton);
    const DesignPoint overEarth = s.MoveTo(s.OnMap(kFreeX + 0.9f, kFreeY + 0.9f));
    const int32_t free = s.Wait(2);
    const DesignPoint overSand = s.MoveTo(s.OnMap(kSandX + 0.9f, kSandY + 0.9f));
    const int32_t blocked = s.Wait(2);
    const std::vector<int32_t> frames = {before, free, blocked};
    const GameRun run =
        PlayScript(game, "Cursor", map, screen, s, frames,
                   {FlipShowing(entry, before), FlipShowing(entry, free), FlipShowing(entry, blocked)});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const rt::Image green = game_e2e::Picture(game, "ICON/00FF00.bmp");
    const rt::Image red = game_e2e::Picture(game, "ICON/FF0000.bmp");
    const rt::Image solar = game_e2e::Picture(game, "O/Solarzelle.bmp");
    const rt::Image reference = game.Shot(FlipShowing(entry, before));
    const rt::Image freeShot = game.Shot(FlipShowing(entry, free));
    const rt::Image blockedShot = game.Shot(FlipShowing(entry, blocked));
    ASSERT_EQ(freeShot.width, screen.Width);

    EXPECT_EQ(FootprintMisses(freeShot, reference, green, solar, screen, kFreeX, kFreeY, overEarth), 0);
    EXPECT_GT(FootprintMisses(freeShot, reference, red, solar, screen, kFreeX, kFreeY, overEarth), 500);
    // The sand changes as the game runs: the ground below is the one of the frame just before.
    EXPECT_EQ(FootprintMisses(blockedShot, freeShot, red, solar, screen, kSandX, kSandY, overSand), 0);
    EXPECT_GT(FootprintMisses(blockedShot, freeShot, green, solar, screen, kSandX, kSandY, overSand), 500);
    // Nothing of the cursor stays behind where it was.
    EXPECT_GT(FootprintMisses(blockedShot, reference, green, solar, screen, kFreeX, kFreeY, overEarth), 500);
}

INSTANTIATE_TEST_SUITE_P(TwoScreens, BuildCursorShot, ::testing::Values(kScreen800, kScreen1024), ScreenName);

}  // namespace
}  // namespace command_e2e
