// The largest map with a thousand objects, started from the skirmish menu on the real clock, shows its first
// game frame within a second of the click that starts it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "tests/game/game_runs.h"
#include "tests/startup/menu_script.h"

namespace game_e2e {
namespace {

// Sorted before the shipped maps, so the list opens on it.
constexpr const char* kMap = "Sofortkampf/0-Grossmanoever";

mapfile::MapFile BigMap() {
    mapfile::MapFile map = mapfile::NewMap(mapfile::kMaxSize, mapfile::kMaxSize);
    // Patches of every ground, so the loader lays transition plates at their borders.
    for (int32_t x = 0; x < mapfile::kMaxSize; ++x)
        for (int32_t y = 0; y < mapfile::kMaxSize; ++y)
            mapfile::SetGroundCode(map, x, y, 1 + (x / 12 * 7 + y / 9 * 3) % 5);
    map.TaskText = {"Grossmanoever"};
    map.BackgroundText = {""};
    map.Script = {""};
    map.Objects = {{"900", "80", "80", "1", ""}, {"900", "20", "20", "2", ""}};
    std::mt19937 rng(5);
    std::uniform_int_distribution<int32_t> cell(2, mapfile::kMaxSize - 2);
    const char* types[] = {"2402", "2101"};
    while (map.Objects.size() < 1000) {
        const size_t i = map.Objects.size();
        const int32_t x = cell(rng), y = cell(rng);
        map.Objects.push_back(
            {types[i % 2], std::to_string(x), std::to_string(y), i % 3 == 0 ? "2" : "1", ""});
    }
    return map;
}

std::filesystem::file_time_type ShotTime(const InstalledGame& game, int32_t flip) {
    return std::filesystem::last_write_time(game.Daten("shot" + std::to_string(flip) + ".bmp"));
}

TEST(BigMapStart, TheFirstGameFrameFollowsTheClickWithinASecond) {
    InstalledGame game;
    WriteMapFile(game, kMap, BigMap());
    startup_e2e::MenuScript script;
    script.ClickAt(100, 320).ClickAt(100, 200).MoveTo(760, 680);
    const int32_t beforeClick = script.At();  // the last flip before the frame that sees the click
    script.Click();
    game.Write("input.txt", script.Text());
    const std::string input = "ZORVAK_INPUT=" + game.Daten("input.txt");

    // On the virtual clock first, for the flip that shows the first game frame.
    const GameRun counted =
        game.Run({input, "ZORVAK_SEED=1", "ZORVAK_EXIT_AFTER=" + std::to_string(beforeClick + 2000)});
    const int32_t entry = GameEntryFlip(counted, kMap);
    ASSERT_GT(entry, beforeClick) << counted.output << ::testing::PrintToString(counted.trace);
    const int32_t firstFrame = entry + 2;

    startup_e2e::RunningProgram run =
        game.Start({input, "ZORVAK_SEED=1", "ZORVAK_EXIT_AFTER=" + std::to_string(firstFrame + 1),
                    "ZORVAK_SHOT_AT=" + std::to_string(beforeClick) + "," + std::to_string(firstFrame)},
                   /*fast=*/false);
    const GameRun timed = run.Wait(std::chrono::seconds(60));
    ASSERT_EQ(timed.exitCode, 0) << timed.output;
    ASSERT_EQ(GameEntryFlip(timed, kMap), entry) << "the same flips on the real clock";
    const auto took = ShotTime(game, firstFrame) - ShotTime(game, beforeClick);
    EXPECT_LT(took, std::chrono::seconds(1))
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
}

}  // namespace
}  // namespace game_e2e
