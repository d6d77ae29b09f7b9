// A shipped map under the default configuration, with the fog of war on: a few frames in, the screen shows
// the ground that the local player's units see around the start, and the ground nothing has seen stays
// black.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/play/world/grid.h"
#include "runtime/core/image.h"
#include "runtime/core/numbers.h"
#include "tests/game/game_runs.h"

namespace game_e2e {
namespace {

constexpr const char* kMap = "Sofortkampf/Duenenpass";
constexpr int32_t kWidth = 1024, kHeight = 768;
// The fog first updates in game frame 5; the flip of frame 10 shows what frame 9 drew with it.
constexpr int32_t kDrawnFrame = 9;

// The lowest fog value within `reach` cells of (x, y) on both axes: below 1 when any of them was seen.
int32_t LeastFogAround(const play::World& world, int32_t x, int32_t y, int32_t reach) {
    int32_t least = 1;
    for (int32_t cy = y - reach; cy <= y + reach; ++cy)
        for (int32_t cx = x - reach; cx <= x + reach; ++cx)
            if (play::IsInsideGrid(cx, cy)) least = std::min(least, world.FogGrid(cx, cy));
    return least;
}

bool AllSeenAround(const play::World& world, int32_t x, int32_t y) {
    for (int32_t cy = y - 1; cy <= y + 1; ++cy)
        for (int32_t cx = x - 1; cx <= x + 1; ++cx)
            if (world.FogGrid(cx, cy) != 0) return false;
    return true;
}

struct CellPixels {
    int32_t Pixels = 0;
    int32_t Black = 0;
    int64_t Brightness = 0;  // the sum of the three channels over the pixels
    void Add(uint32_t p) {
        ++Pixels;
        Black += (p & 0xFFFFFFu) == 0;
        Brightness += rt::RedOf(p) + rt::GreenOf(p) + rt::BlueOf(p);
    }
};

TEST(FogShot, TheGroundAroundTheStartShowsAndNeverSeenGroundStaysBlack) {
    InstalledGame game;
    const GameRun first = PlayMap(game, kMap, 150, {"ZORVAK_SAVE_AT=" + std::to_string(kDrawnFrame)});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const int32_t entry = GameEntryFlip(first, kMap);
    ASSERT_GT(entry, 0);
    const std::optional<play::ParsedSaveGame> save = FrameSave(game, kDrawnFrame);
    ASSERT_TRUE(save);
    const play::World& world = *save->Game;

    // Every unit of the local player stands on ground it sees; the start too.
    const play::PlayerRecord& local = world.Players[static_cast<size_t>(world.LocalPlayer)];
    EXPECT_EQ(world.FogGrid(local.StartX, local.StartY), 0);
    int32_t units = 0;
    world.Units.ForEachConst([&](const play::UnitRecord& u) {
        if (u.Owner != world.LocalPlayer) return;
        ++units;
        EXPECT_EQ(world.FogGrid(rt::Round(u.X), rt::Round(u.Y)), 0) << u.X << "," << u.Y;
    });
    EXPECT_GT(units, 0);

    const GameRun second =
        PlayMap(game, kMap, 150, {"ZORVAK_SHOT_AT=" + std::to_string(entry + kDrawnFrame + 1)});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const rt::Image shot = game.Shot(entry + kDrawnFrame + 1);
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);

    // The cells of the view: seen with everything around seen (no edge reaches them), nothing seen within
    // three cells (no tile, decoration or shadow reaches them), and never seen but drawn beside what was.
    const int32_t cameraX = rt::Round(save->Values.CameraX), cameraY = rt::Round(save->Values.CameraY);
    CellPixels seen, dark, border;
    int32_t seenCells = 0, darkCells = 0;
    for (int32_t x = 1; x < world.MapWidth - 1; ++x) {
        for (int32_t y = 1; y < world.MapHeight - 1; ++y) {
            const int32_t left = x * 32 + cameraX, top = y * 32 + cameraY;
            if (left < 0 || top < 0 || left + 32 > kWidth || top + 32 > kHeight) continue;
            if (UnderInterface(left, top) || UnderInterface(left + 31, top + 31) ||
                UnderInterface(left + 31, top) || UnderInterface(left, top + 31))
                continue;
            CellPixels* into = nullptr;
            if (world.FogGrid(x, y) == 0 && AllSeenAround(world, x, y)) {
                into = &seen;
                ++seenCells;
            } else if (LeastFogAround(world, x, y, 3) == 1) {
                into = &dark;
                ++darkCells;
            } else if (world.FogGrid(x, y) == 1 && LeastFogAround(world, x, y, 1) < 1) {
                into = &border;
            }
            if (!into) continue;
            for (int32_t py = top; py < top + 32; ++py)
                for (int32_t px = left; px < left + 32; ++px) into->Add(shot.At(px, py));
        }
    }
    ASSERT_GT(seenCells, 20);
    ASSERT_GT(darkCells, 80);
    ASSERT_GT(border.Pixels, 0);
    EXPECT_LT(seen.Black, seen.Pixels / 100) << "the ground is drawn where it is seen";
    EXPECT_EQ(dark.Black, dark.Pixels) << "nothing is drawn where nothing was seen";
    // The darkness edges shade the never-seen cells whose tiles show beside the seen ground.
    EXPECT_LT(border.Brightness * seen.Pixels * 2, seen.Brightness * border.Pixels);
}

}  // namespace
}  // namespace game_e2e
