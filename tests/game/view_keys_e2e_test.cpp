// The view and the keys of a running skirmish, driven by scripted keys, wheel and mouse: control groups,
// the chat line, the Delete key, the wheel zoom and scrolling as the saves after each show them, the
// camera limits on a map narrower than the view, and the debug overlay's switches written to the
// configuration by the menu's next save.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/game/game_runs.h"
#include "tests/startup/menu_script.h"

namespace game_e2e {
namespace {

constexpr const char* kMap = "Sofortkampf/Tasten";
// World pixels the camera moves each frame that a scroll key is held, at the default Scroll of 4.
constexpr float kScrollStep = 32;

struct UnitSeen {
    float X;
    float Selection;
    int32_t Group;
    bool operator==(const UnitSeen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const UnitSeen& u) {
    return out << "{x " << u.X << " selection " << u.Selection << " group " << u.Group << "}";
}

// Player 1 starts at (30, 30) with a tank there (A) and one at (34, 30) (B); player 2 far away.
InstalledGame& WithMap(InstalledGame& game, int32_t cells) {
    mapfile::MapFile map = mapfile::NewMap(cells, cells);
    map.TaskText = {"Tasten"};
    map.BackgroundText = {""};
    map.Objects = {{"900", "30", "30", "1", ""},
                   {"900", "50", "50", "2", ""},
                   {"2402", "30", "30", "1", ""},
                   {"2402", "34", "30", "1", ""}};
    map.Script = {""};
    WriteMapFile(game, kMap, map);
    return game;
}

std::vector<UnitSeen> Units(const InstalledGame& game, int32_t frame) {
    const std::optional<play::ParsedSaveGame> save = FrameSave(game, frame);
    EXPECT_TRUE(save) << "frame " << frame;
    std::vector<UnitSeen> units;
    if (save)
        save->Game->Units.ForEachConst([&](const play::UnitRecord& u) {
            if (u.Owner == 1) units.push_back({u.X, u.Selection, u.Group});
        });
    return units;
}

std::pair<float, float> CameraAt(const InstalledGame& game, int32_t frame) {
    const std::optional<play::ParsedSaveGame> save = FrameSave(game, frame);
    EXPECT_TRUE(save) << "frame " << frame;
    return save ? std::make_pair(save->Values.CameraX, save->Values.CameraY) : std::make_pair(0.0f, 0.0f);
}

TEST(ViewKeys, GroupsChatDeleteZoomAndScrollingInARunningSkirmish) {
    InstalledGame game;
    WithMap(game, 60);
    const std::vector<std::string> lines = {
        // The cursor from the screen's centre onto tank A (world pixel 976, 976), which a click selects.
        "g3 mouse 10 10", "g5 button left down", "g7 button left up",
        // Ctrl+3 makes it group 3.
        "g8 key 29 down", "g9 key 4 down", "g10 key 4 up", "g11 key 29 up",
        // A click on empty ground selects nothing.
        "g13 mouse 0 100", "g15 button left down", "g17 button left up",
        // The chat: 3 and Delete edit the line and neither select nor delete.
        "g18 key 28 down", "g19 key 28 up", "g20 key 4 down", "g21 key 4 up", "g22 key 211 down",
        "g23 key 211 up", "g24 key 28 down", "g25 key 28 up",
        // 3 selects the group, Delete deletes it.
        "g28 key 4 down", "g29 key 4 up", "g32 key 211 down", "g33 key 211 up",
        // The wheel one notch forward and back; Right held for three frames, then Up for one.
        "g36 wheel 1", "g38 wheel -1", "g40 key 205 down", "g43 key 205 up", "g45 key 200 down",
        "g46 key 200 up",
        // Escape in an open chat closes it and does not pause: the game goes on to frame 53, and Right
        // held for one frame scrolls again, which it does not while the chat is open.
        "g48 key 28 down", "g49 key 28 up", "g50 key 1 down", "g51 key 1 up", "g54 key 205 down",
        "g55 key 205 up"};
    const GameRun run = PlayMap(
        game, kMap, 400, {InputFile(game, lines), "ZORVAK_SAVE_AT=4,12,17,26,30,34,36,38,43,46,53,55"});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    EXPECT_EQ(Units(game, 4), (std::vector<UnitSeen>{{30.5f, 1, -1}, {34.5f, 0, -1}}))
        << "A under the cursor";
    EXPECT_EQ(Units(game, 12), (std::vector<UnitSeen>{{30.5f, 2, 3}, {34.5f, 0, -1}}));
    EXPECT_EQ(Units(game, 17), (std::vector<UnitSeen>{{30.5f, 0, 3}, {34.5f, 0, -1}}));
    EXPECT_EQ(Units(game, 26), (std::vector<UnitSeen>{{30.5f, 0, 3}, {34.5f, 0, -1}}))
        << "while the chat was open 3 typed and Delete edited";
    EXPECT_EQ(Units(game, 30), (std::vector<UnitSeen>{{30.5f, 2, 3}, {34.5f, 0, -1}}));
    EXPECT_EQ(Units(game, 34), (std::vector<UnitSeen>{{34.5f, 0, -1}}));

    // The start centres (30, 30): the camera (-448, -576); a notch to zoom 1.25 moves it by -77 each way.
    EXPECT_EQ(CameraAt(game, 34), std::make_pair(-448.0f, -576.0f));
    EXPECT_EQ(CameraAt(game, 36), std::make_pair(-525.0f, -653.0f));
    EXPECT_EQ(CameraAt(game, 38), std::make_pair(-448.0f, -576.0f));
    EXPECT_EQ(CameraAt(game, 43), std::make_pair(-448.0f - 3 * kScrollStep, -576.0f));
    EXPECT_EQ(CameraAt(game, 46), std::make_pair(-448.0f - 3 * kScrollStep, -576.0f + kScrollStep));
    EXPECT_EQ(CameraAt(game, 53), CameraAt(game, 46));
    EXPECT_EQ(CameraAt(game, 55), std::make_pair(-448.0f - 4 * kScrollStep, -576.0f + kScrollStep))
        << "Escape closed the chat";
}

TEST(ViewKeys, AtZoomHalfTheLimitsHoldTheRightAndBottomEdgesOfANarrowMap) {
    InstalledGame game;
    WithMap(game, 40);  // 41 cells: 1312 world pixels, narrower than the 1536 of the view
    const GameRun run =
        PlayMap(game, kMap, 150, {InputFile(game, {"g5 wheel -1", "g6 wheel -5"}), "ZORVAK_SAVE_AT=5,6,7"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Zoom 0.75 first: the shift of +128 each way leaves the view of 1024 world pixels past the map's right
    // and bottom edges, where the limits put it back.
    EXPECT_EQ(CameraAt(game, 5), std::make_pair(-1312.0f + 1024, -1312.0f + 1024));
    EXPECT_EQ(CameraAt(game, 6), std::make_pair(224.0f, 224.0f));
    EXPECT_EQ(CameraAt(game, 7), std::make_pair(224.0f, 224.0f));
}

TEST(ViewKeys, F9SwitchesAreWrittenToTheConfigurationByTheMenusNextSave) {
    InstalledGame game;
    WithMap(game, 60);
    const GameRun first = PlayMap(game, kMap, 150, {});
    const int32_t entry = GameEntryFlip(first, kMap);
    ASSERT_GT(entry, 0) << first.output;

    // W and D without F9 change nothing; with F9 held they turn path search and darkness off, and the
    // German Z makes every second frame shown. Escape leaves for the pause menu.
    const std::vector<std::string> lines = {"g3 key 17 down", "g4 key 17 up",    "g5 key 67 down",
                                            "g6 key 17 down", "g7 key 17 up",    "g8 key 32 down",
                                            "g9 key 32 up",   "g10 key 21 down", "g11 key 21 up",
                                            "g12 key 67 up",  "g14 key 1 down",  "g15 key 1 up"};
    std::string input;
    for (const std::string& line : lines) input += line + "\n";
    // The pause menu's "Beenden", its question's "Ja", then "Beenden" and "Ja" of the main menu.
    startup_e2e::MenuScript menus(entry + 60);
    menus.ClickAt(70, 680).ClickAt(70, 380).Quit();
    input += menus.Text();
    game.Write("input.txt", input);
    const GameRun run = PlayMap(game, kMap, menus.At() + 200, {"ZORVAK_INPUT=" + game.Daten("input.txt")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(game.Exists("Konfigurationen.ini"));
    const std::string ini = game.Read("Konfigurationen.ini");
    for (const char* line : {"F9_Wegsuche = -1\r\n", "F9_DUNKEL = -1\r\n", "Herz = 2\r\n",
                             "F9_Computer = 1\r\n", "F9_Funk_Test = -1\r\n"})
        EXPECT_NE(ini.find(line), std::string::npos) << line << ini;
}

}  // namespace
}  // namespace game_e2e
