// A scripted game of the built program: the clocks at three game speeds, the speed keys at their limits,
// Escape leaving the game loop, and the same game twice from one seed, seen through the saves of chosen
// game frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/save/save_game.h"
#include "runtime/core/paths.h"
#include "tests/game/game_runs.h"

namespace game_e2e {
namespace {

constexpr const char* kMap = "Sofortkampf/Duenenpass";

void WriteSpeed(const InstalledGame& game, int32_t speed) {
    WriteConfiguration(game, {"[ Spiel ]", "KF = " + std::to_string(speed)});
}

TEST(GameClock, DayClockGameTimeAndStatisticsAtThreeSpeeds) {
    struct Case {
        int32_t speed, spacing;  // Round(384 / speed)
    };
    const std::vector<int32_t> frames = {1, 24, 25, 77, 78, 200};
    for (const Case& c : {Case{1, 384}, Case{5, 77}, Case{16, 24}}) {
        SCOPED_TRACE("speed " + std::to_string(c.speed));
        InstalledGame game;
        WriteSpeed(game, c.speed);
        const GameRun run = PlayMap(game, kMap, 400, {"ZORVAK_SAVE_AT=1,24,25,77,78,200"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        for (int32_t n : frames) {
            const std::optional<play::ParsedSaveGame> save = FrameSave(game, n);
            ASSERT_TRUE(save) << n;
            EXPECT_EQ(save->Game->GameTime, c.speed * n) << n;
            EXPECT_EQ(save->Game->DayClock, 43200 + c.speed * n) << n;
            // The first sample in frame 1, then one every Round(384 / speed) frames.
            EXPECT_EQ(save->Game->StatsSampleIndex, (n - 1) / c.spacing + 1) << n;
        }
    }
}

TEST(GameClock, PageUpAndPageDownStayWithinOneAndSixteen) {
    struct Case {
        int32_t speed, key, gameTimeAt10;
    };
    // Pressed in frame 2, released in frame 3: the speed changes from frame 4 on.
    const Case cases[] = {{16, 201, 160}, {1, 209, 10}, {5, 201, 3 * 5 + 7 * 6}, {5, 209, 3 * 5 + 7 * 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " key " + std::to_string(c.key));
        InstalledGame game;
        WriteSpeed(game, c.speed);
        const std::string key = std::to_string(c.key);
        const GameRun run = PlayMap(
            game, kMap, 200,
            {"ZORVAK_SAVE_AT=10", InputFile(game, {"g2 key " + key + " down", "g3 key " + key + " up"})});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::optional<play::ParsedSaveGame> save = FrameSave(game, 10);
        ASSERT_TRUE(save);
        EXPECT_EQ(save->Game->GameTime, c.gameTimeAt10);
    }
}

TEST(GameClock, EscapeLeavesTheGameLoop) {
    InstalledGame game;
    const GameRun run = PlayMap(
        game, kMap, 300, {"ZORVAK_SAVE_AT=19,20,21,22", InputFile(game, {"g20 key 1 down", "g21 key 1 up"})});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(FrameSave(game, 19));
    EXPECT_TRUE(FrameSave(game, 20));
    // Frame 21 ends at its start, and no frame follows.
    EXPECT_FALSE(game.Exists("SAVE/frame21.sav"));
    EXPECT_FALSE(game.Exists("SAVE/frame22.sav"));
    // The program lives on after the game until its flips run out.
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.back(), "exit\t0");
}

TEST(GameClock, OneSeedPlaysTheSameGameAndALoadedSaveSavesTheSameBytes) {
    InstalledGame first, second;
    for (const InstalledGame* game : {&first, &second}) {
        const GameRun run = PlayMap(*game, kMap, 300, {"ZORVAK_SAVE_AT=150"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    const std::string saved = first.Read("SAVE/frame150.sav");
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved, second.Read("SAVE/frame150.sav"));

    const std::string folder = rt::ProgramFolder();
    rt::SetProgramFolderForTests(first.Daten(""));
    auto world = std::make_unique<play::World>();
    const std::optional<play::SaveGameValues> values = play::LoadGame(*world, "frame150");
    ASSERT_TRUE(values);
    EXPECT_TRUE(play::SaveGame(*world, *values, "wieder"));
    rt::SetProgramFolderForTests(folder);
    EXPECT_EQ(first.Read("SAVE/wieder.sav"), saved);
}

TEST(GameClock, AMapNameOutsideTheListsStartsNothing) {
    for (const char* map : {"Sofortkampf/Fehlt", "Sofortkampf/../Mission/1-Landung", "Mission/Duenenpass",
                            "Irgendwo/Duenenpass", "Sofortkampf/"}) {
        InstalledGame game;
        const GameRun run = PlayMap(game, map, 80, {"ZORVAK_SAVE_AT=1"});
        EXPECT_EQ(run.exitCode, 0) << map;
        for (const std::string& line : run.trace) EXPECT_FALSE(line.starts_with("game\t")) << map;
        EXPECT_FALSE(game.Exists("SAVE/frame1.sav")) << map;
    }
}

}  // namespace
}  // namespace game_e2e
