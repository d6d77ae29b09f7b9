// A screenshot of a running game with one unit against the same game without it: the unit's picture stands
// at half size where its position and the camera put it, and nothing else of the view changes.
#include <gtest/gtest.h>

#include <string>

#include "runtime/core/image.h"
#include "runtime/core/numbers.h"
#include "tests/game/game_runs.h"

namespace game_e2e {
namespace {

constexpr const char* kMap = "Sofortkampf/Einheit";

// The screenshot of the second flip after the game's entry, with or without a tank at (18, 12), and the save
// of game frame 1.
struct Shot {
    rt::Image Image;
    std::optional<play::ParsedSaveGame> Save;
};

Shot ShootMap(bool withTank) {
    mapfile::MapFile map = mapfile::NewMap(40, 40);
    map.TaskText = {"Einheit"};
    map.BackgroundText = {""};
    map.Objects = {{"900", "15", "12", "1", ""}, {"900", "30", "30", "2", ""}};
    if (withTank) map.Objects.push_back({"2402", "18", "12", "1", ""});
    map.Script = {""};
    InstalledGame game;
    WriteMapFile(game, kMap, map);
    WriteConfiguration(game, {"[ Allgemein ]", "F9_DUNKEL = -1"});
    const GameRun first = PlayMap(game, kMap, 150, {"ZORVAK_SAVE_AT=1"});
    const int32_t entry = GameEntryFlip(first, kMap);
    EXPECT_GT(entry, 0);
    const GameRun second = PlayMap(game, kMap, 150, {"ZORVAK_SHOT_AT=" + std::to_string(entry + 2)});
    EXPECT_EQ(second.exitCode, 0) << second.output;
    return {game.Shot(entry + 2), FrameSave(game, 1)};
}

TEST(UnitShot, TheUnitIsDrawnAtHalfSizeCentredOnItsPositionAndNothingElseChanges) {
    const Shot with = ShootMap(true);
    const Shot without = ShootMap(false);
    ASSERT_TRUE(with.Save);
    ASSERT_EQ(with.Image.width, 1024);
    ASSERT_EQ(without.Image.width, 1024);
    ASSERT_EQ(with.Save->Game->Units.Count(), 1u);
    play::UnitRecord tank;
    with.Save->Game->Units.ForEachConst([&](const play::UnitRecord& u) { tank = u; });
    ASSERT_EQ(tank.Width, 64);
    ASSERT_EQ(tank.Heading, 0);

    // The camera centres the start (15, 12); the tank's centre is at pixel (592, 400) of the world.
    const int32_t left = rt::Round(tank.X * 32) + rt::Round(with.Save->Values.CameraX) - tank.Width / 4;
    const int32_t top = rt::Round(tank.Y * 32) + rt::Round(with.Save->Values.CameraY) - tank.Height / 4;
    int32_t inside = 0, outside = 0;
    for (int32_t y = 0; y < with.Image.height; ++y)
        for (int32_t x = 0; x < with.Image.width; ++x) {
            if (with.Image.At(x, y) == without.Image.At(x, y)) continue;
            const bool in = x >= left && x < left + tank.Width / 2 && y >= top && y < top + tank.Height / 2;
            (in ? inside : outside) += 1;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, tank.Width / 2 * tank.Height / 2 / 4) << "the picture covers much of its square";
}

}  // namespace
}  // namespace game_e2e
