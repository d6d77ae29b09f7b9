// A map whose script is met at once, in the built program: the result text shows over the map view and the
// game ends by itself; with a win and a loss both met it ends sooner, and a goal that is not met lets the
// game run on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/image.h"
#include "tests/game/game_runs.h"

namespace game_e2e {
namespace {

constexpr const char* kShipped = "Sofortkampf/Duenenpass";
constexpr const char* kMap = "Sofortkampf/Auftrag";
constexpr int32_t kFlips = 600;
constexpr int32_t kLongAfter = 450;  // a frame no game with a met goal reaches

// Duenenpass with player 1's goals replaced.
void WriteMap(const InstalledGame& game, const std::vector<std::string>& goals) {
    mapfile::MapFile map = ReadMapFile(game, kShipped);
    map.Script = {"<Befehle>", "[player]1"};
    map.Script.insert(map.Script.end(), goals.begin(), goals.end());
    map.Script.insert(map.Script.end(), {"[/player]", "</Befehle>"});
    WriteMapFile(game, kMap, map);
}

std::string SaveAt(int32_t a, int32_t b) {
    return "ZORVAK_SAVE_AT=" + std::to_string(a) + "," + std::to_string(b);
}

// Pixels of the win text's inner layer, (0, 250, 0), in the band of rows around the view's centre.
int32_t GreenTextPixels(const rt::Image& shot) {
    int32_t n = 0;
    for (int32_t y = 354; y < 414 && y < shot.height; ++y)
        for (int32_t x = 0; x < shot.width; ++x) {
            const uint32_t p = shot.At(x, y);
            n += rt::RedOf(p) < 10 && rt::GreenOf(p) > 240 && rt::BlueOf(p) < 10;
        }
    return n;
}

TEST(MissionE2e, AMetWinShowsItsTextAndEndsTheGameAfter100Frames) {
    InstalledGame game;
    WriteMap(game, {" [win]", "  [protect]", " [/win]"});
    const GameRun run = PlayMap(game, kMap, kFlips, {SaveAt(99, kLongAfter)});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const int32_t entry = GameEntryFlip(run, kMap);
    ASSERT_GT(entry, 0);
    // The text is shown from the first evaluation on, so the 100th frame with it comes after frame 99.
    EXPECT_TRUE(FrameSave(game, 99));
    EXPECT_FALSE(game.Exists("SAVE/frame" + std::to_string(kLongAfter) + ".sav"));
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.back(), "exit\t0");

    const int32_t flip = entry + 99 + 1;  // the picture of game frame 99
    const GameRun shown = PlayMap(game, kMap, kFlips, {"ZORVAK_SHOT_AT=" + std::to_string(flip)});
    ASSERT_EQ(shown.exitCode, 0) << shown.output;
    EXPECT_GT(GreenTextPixels(game.Shot(flip)), 50);

    WriteMap(game, {" [win]", "  [money]999999", " [/win]"});
    const GameRun unmet =
        PlayMap(game, kMap, kFlips, {SaveAt(99, kLongAfter), "ZORVAK_SHOT_AT=" + std::to_string(flip)});
    ASSERT_EQ(unmet.exitCode, 0) << unmet.output;
    EXPECT_TRUE(FrameSave(game, kLongAfter));
    EXPECT_EQ(GreenTextPixels(game.Shot(flip)), 0);
}

TEST(MissionE2e, AMetWinAndLossEndTheGameAfter50Frames) {
    InstalledGame game;
    WriteMap(game, {" [win]", "  [protect]", " [/win]", " [lose]", "  [protect]", " [/lose]"});
    const GameRun run = PlayMap(game, kMap, kFlips, {SaveAt(49, kLongAfter)});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(FrameSave(game, 49));
    EXPECT_FALSE(game.Exists("SAVE/frame" + std::to_string(kLongAfter) + ".sav"));
}

}  // namespace
}  // namespace game_e2e
