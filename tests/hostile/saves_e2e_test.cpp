// Save games in "SAVE" replaced by noise, cut, claiming counts and sizes beyond their limits and grown past
// the readers' limits, picked on the load screen of a running game: loading is refused and the load screen
// stays, the running game saved from the pause screen before and after the attempt gives the same file, and
// the files of "SAVE" keep their bytes.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <map>
#include <string>

#include "game/play/save_game.h"
#include "game/play/tests/save_test_bytes.h"
#include "game/play/tests/save_test_worlds.h"
#include "tests/game/game_runs.h"
#include "tests/hostile/hostile_files.h"
#include "tests/startup/menu_script.h"

namespace hostile_e2e {
namespace {

constexpr const char* kMap = "Sofortkampf/Duenenpass";
constexpr const char* kSave = "SAVE/kaputt.sav";  // first in the list, before "nach" and "vor"
constexpr int kEscapeFlip = 120;                  // some 40 game frames in

std::string SmallSave() {
    return play::EncodeSaveGame(*play::testing::SmallWorld(), {}).value();
}

std::string RichSave() {
    return play::EncodeSaveGame(*play::testing::RichWorld(), play::testing::RichValues()).value();
}

// The SAVE folder, file by file; a file beyond what a test reads by its size.
std::map<std::string, std::string> SaveFolder(const InstalledGame& game) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(game.Daten("SAVE"))) {
        const std::string name = entry.path().filename().string();
        files[name] =
            entry.file_size() > (64u << 20) ? std::to_string(entry.file_size()) : game.Read("SAVE/" + name);
    }
    return files;
}

// The pause and save screens' items at their design positions: the cursor inside the first letter.
void Click(startup_e2e::MenuScript& script, int x, int y) {
    script.ClickAt(x + 10, y + 20);
}

// "Speichern" on the pause screen, the name typed into the emptied field, the small "Speichern", "OK",
// and "Zurück" to the pause screen.
void SaveAs(startup_e2e::MenuScript& script, const std::vector<int>& scanCodes, int emptyLineY) {
    Click(script, 60, 240);
    Click(script, 60, emptyLineY);
    Click(script, 60, 540);
    for (int code : scanCodes) script.Key(code);
    script.Key(28).Wait(1);
    Click(script, 660, 540);
    Click(script, 60, 360);
    Click(script, 60, 660);
}

// Escape in the game; the game saved as "vor"; "Laden", the first save of the list, the small "Laden",
// "Zurück"; the game saved as "nach".
GameRun TryToLoad(const InstalledGame& game, std::vector<std::string> environment = {}) {
    startup_e2e::MenuScript script(kEscapeFlip);
    script.Key(1).Wait(10);
    SaveAs(script, {47, 24, 19}, 240);  // "vor"
    Click(script, 60, 300);
    Click(script, 60, 180);
    Click(script, 780, 540);
    script.Wait(5);
    Click(script, 60, 660);
    SaveAs(script, {49, 30, 46, 35}, 300);  // "nach"
    game.Write("input.txt", script.Text());
    environment.push_back("ZORVAK_INPUT=" + game.Daten("input.txt"));
    return game_e2e::PlayMap(game, kMap, script.At() + 20, environment);
}

struct SaveCase {
    const char* damage;
    std::function<std::string()> bytes;  // nothing: a sparse file beyond the reader's limit
};

void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << c.damage;
}

class SaveFileDamage : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveFileDamage, IsRefusedAndTheRunningGameStaysAsItWas) {
    const SaveCase& c = GetParam();
    InstalledGame game;
    if (c.bytes) {
        const std::string bytes = c.bytes();
        ASSERT_FALSE(play::ParseSaveGame(bytes)) << "the reader refuses it";
        game.Write(kSave, bytes);
    } else {
        WriteSparse(game, kSave, kBeyondEveryReader);
    }
    const std::map<std::string, std::string> before = SaveFolder(game);
    const GameRun run = TryToLoad(game);
    ExpectOrderlyEnd(run, 0);
    EXPECT_EQ(CountStartingWith(run.trace, "game\t"), 1) << "nothing loaded";
    ASSERT_TRUE(game.Exists("SAVE/vor.sav"));
    ASSERT_TRUE(game.Exists("SAVE/nach.sav")) << "the load screen stayed";
    EXPECT_TRUE(game.Read("SAVE/nach.sav") == game.Read("SAVE/vor.sav")) << "the running game as it was";
    std::map<std::string, std::string> after = SaveFolder(game);
    after.erase("vor.sav");
    after.erase("nach.sav");
    EXPECT_TRUE(after == before) << "the files of SAVE as they were";
}

// The clicks reach the load: an intact save there is loaded, and its game runs on instead of the menus.
TEST(SaveFileIntact, IsLoadedByTheSameClicks) {
    InstalledGame game;
    game.Write(kSave, SmallSave());
    // Escape leaves the game near frame 45, so frame 55 is one of the loaded game's.
    const GameRun run = TryToLoad(game, {"ZORVAK_SAVE_AT=55"});
    ExpectOrderlyEnd(run, 0);
    EXPECT_TRUE(game.Exists("SAVE/vor.sav"));
    EXPECT_FALSE(game.Exists("SAVE/nach.sav"));
    const std::optional<play::ParsedSaveGame> save = game_e2e::FrameSave(game, 55);
    ASSERT_TRUE(save);
    EXPECT_EQ(save->Game->MapWidth, 41);
}

std::string Cut(const std::string& bytes, size_t at) {
    return bytes.substr(0, at);
}

const SaveCase kCases[] = {
    {"Empty", [] { return std::string(); }},
    {"Noise", [] { return Noise(20000); }},
    {"FirstHalf", [] { return FirstHalf(RichSave()); }},
    {"CutAtALineEnd", [] { return Cut(RichSave(), RichSave().find("\r\n", RichSave().size() / 2)); }},
    {"SettingsOneByteShort",
     [] { return Cut(SmallSave(), play::testing::EmptyListOffsets(41, 41).TaskText - 1); }},
    {"LargestBuildingCount", [] { return PatchedI32(0, INT32_MAX)(SmallSave()); }},
    {"NegativeBuildingCount", [] { return PatchedI32(0, -1)(SmallSave()); }},
    {"MapWiderThanTheGrid",
     [] { return PatchedI32(play::testing::EmptyListOffsets(41, 41).MapWidth, 162)(SmallSave()); }},
    {"NoLocalPlayer",
     [] { return PatchedI32(play::testing::EmptyListOffsets(41, 41).LocalPlayer, 0)(SmallSave()); }},
    {"MissionLineBeyondItsLimit",
     [] { return SmallSave() + std::string(play::kMaxSaveLineBytes + 1, 'x') + "\r\n"; }},
    {"BeyondEveryReader", nullptr},
};

INSTANTIATE_TEST_SUITE_P(, SaveFileDamage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.damage); });

}  // namespace
}  // namespace hostile_e2e
