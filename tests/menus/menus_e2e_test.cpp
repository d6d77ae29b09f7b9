// The menus of the built game, driven by scripted mouse and keys: the screenshot key, quitting, the
// restart for a new resolution, held arrows, the settings' wrap and stops, the typed name and starting a
// skirmish map and a mission.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "game/shell/config/configuration.h"
#include "runtime/core/paths.h"
#include "runtime/core/tests/temp_folder.h"
#include "tests/startup/installed_game.h"
#include "tests/startup/menu_script.h"

namespace {

using startup_e2e::GameRun;
using startup_e2e::InstalledGame;
using startup_e2e::MenuScript;

GameRun RunScript(const InstalledGame& game, const MenuScript& script,
                  std::vector<std::string> environment = {}) {
    game.Write("input.txt", script.Text());
    environment.push_back("ZORVAK_INPUT=" + game.Daten("input.txt"));
    if (std::none_of(environment.begin(), environment.end(),
                     [](const std::string& e) { return e.starts_with("ZORVAK_EXIT_AFTER="); }))
        environment.push_back("ZORVAK_EXIT_AFTER=" + std::to_string(script.At() + 100));
    return game.Run(environment);
}

int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The configuration a program without a file writes back.
std::string DefaultConfiguration() {
    rt::testing::TempProgramFolder folder;
    game::Settings settings = shell::LoadConfiguration();
    EXPECT_TRUE(shell::SaveConfiguration(settings));
    return folder.Read("Konfigurationen.ini");
}

std::vector<std::string> BildFiles(const InstalledGame& game) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(game.Daten("")))
        if (std::regex_match(entry.path().filename().string(), std::regex("Bild[0-9]{4}\\.bmp")))
            names.push_back(entry.path().filename().string());
    return names;
}

TEST(MenuScreenshot, F12WritesOneBildFileOfTheFrameThatTheNextFlipShows) {
    InstalledGame game;
    MenuScript script;
    script.Wait(3).Key(88);
    // The key is up at the poll after At() - 1 flips; the flip of that frame is the next one.
    const int shownFlip = script.At();
    const GameRun run = RunScript(game, script, {"ZORVAK_SHOT_AT=" + std::to_string(shownFlip)});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> files = BildFiles(game);
    ASSERT_EQ(files.size(), 1u);
    const int number = std::stoi(files[0].substr(4, 4));
    EXPECT_GE(number, 1000);
    EXPECT_LE(number, 9999);
    const std::string bytes = game.Read(files[0]);
    ASSERT_EQ(bytes.size(), 2359350u);
    // 54 bytes of header: the file's and the bitmap's, for 1024 x 768 pixels of 24 bits, bottom-up.
    const std::string header(
        "BM\x36\x00\x24\x00\x00\x00\x00\x00\x36\x00\x00\x00"
        "\x28\x00\x00\x00\x00\x04\x00\x00\x00\x03\x00\x00\x01\x00\x18\x00"
        "\x00\x00\x00\x00\x00\x00\x24\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00",
        54);
    EXPECT_EQ(bytes.substr(0, 54), header);
    EXPECT_EQ(bytes, game.Read("shot" + std::to_string(shownFlip) + ".bmp")) << "the same picture";
}

TEST(MenuQuit, BeendenThenJaSavesTheDefaultsWithSprungZeroAndEndsOrderly) {
    InstalledGame game;
    const GameRun run = RunScript(game, MenuScript().Wait(2).Quit());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.trace.back(), "exit\t0");
    EXPECT_EQ(Count(run.trace, "sound\t3\t100\t0"), 2) << "two clicks";
    const std::string saved = game.Read("Konfigurationen.ini");
    EXPECT_TRUE(Has(saved, "\r\nSprung = 0\r\n"));
    EXPECT_EQ(saved, DefaultConfiguration());
}

TEST(MenuQuit, BeendenThenNeinReturnsToTheMainMenuAndSavesNothing) {
    InstalledGame game;
    // "Nein", then "Beenden" again leads to the question once more: the main menu is back.
    MenuScript script;
    script.ClickAt(100, 680).ClickAt(100, 260).Wait(2).ClickAt(100, 680).Wait(2);
    const GameRun run = RunScript(game, script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.trace, "sound\t3\t100\t0"), 3);
    EXPECT_FALSE(game.Exists("Konfigurationen.ini"));
}

// Waits for the restarted instance, which shares the trace file, to end.
std::vector<std::string> TraceAfterRestart(const InstalledGame& game, const GameRun& first) {
    std::vector<std::string> lines = first.trace;
    for (int i = 0; i < 6000 && Count(lines, "exit\t0") < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        lines.clear();
        std::ifstream trace(game.Folder() + "trace.txt");
        for (std::string line; std::getline(trace, line);) lines.push_back(line);
    }
    return lines;
}

TEST(MenuDisplayChange, AResolutionIsSavedWithSprungAndTheProgramStartsAgainInTheResolutionMenu) {
    InstalledGame game;
    MenuScript script;
    script.ClickAt(100, 440).ClickAt(100, 260).ClickAt(100, 200).ClickAt(100, 260);  // 800*600
    const GameRun first = RunScript(game, script, {"ZORVAK_EXIT_AFTER=300"});
    EXPECT_EQ(first.exitCode, 0) << first.output;
    const std::string saved = game.Read("Konfigurationen.ini");
    EXPECT_TRUE(Has(saved, "\r\nAuf = 2\r\n"));
    EXPECT_TRUE(Has(saved, "\r\nSprung = 1\r\n"));
    EXPECT_TRUE(Has(saved, "\r\nFarbtiefe = 32\r\n"));

    const std::vector<std::string> lines = TraceAfterRestart(game, first);
    const std::string start = "start\t" + game.Daten("ZORVAK") + "\t";
    const auto started = std::find(lines.begin(), lines.end(), start);
    ASSERT_NE(started, lines.end());
    const auto firstExit = std::find(lines.begin(), lines.end(), "exit\t0");
    EXPECT_LT(started, firstExit);
    ASSERT_EQ(Count(lines, "exit\t0"), 2) << "the new instance ran to its end";
    // The new instance: its music, no typewriter (the menu is fully shown at once), nothing else.
    EXPECT_EQ(std::vector<std::string>(firstExit + 1, lines.end()),
              (std::vector<std::string>{"sound\t5002\t100\t0", "exit\t0"}));

    // Its first screen is the resolution menu at 800 x 600: the cursor on "800*600" hovers a check item,
    // and choosing the resolution already set saves and restarts all the same.
    MenuScript again(startup_e2e::kLoadedFlips, 15, 800.0 / 1024.0);
    again.ClickAt(100, 260);
    const GameRun second = RunScript(game, again, {"ZORVAK_EXIT_AFTER=300"});
    EXPECT_EQ(second.exitCode, 0) << second.output;
    const std::vector<std::string> secondLines = TraceAfterRestart(game, second);
    EXPECT_EQ(Count(secondLines, "sound\t1\t100\t0"), 0);
    EXPECT_EQ(Count(secondLines, "sound\t2\t100\t0"), 1);
    EXPECT_EQ(Count(secondLines, start), 1);
    EXPECT_TRUE(Has(game.Read("Konfigurationen.ini"), "\r\nAuf = 2\r\n"));
}

struct HoldCase {
    int frames;
    int maus;  // from 15, one less per firing
};

void PrintTo(const HoldCase& c, std::ostream* out) {
    *out << c.frames << " frames";
}

class HeldArrow : public ::testing::TestWithParam<HoldCase> {};

// "<" of the mouse speed, held: it fires in the first frame, in the 16th and then in every third.
TEST_P(HeldArrow, RepeatsOnTheFramesOfTheClickRepeat) {
    const HoldCase& c = GetParam();
    InstalledGame game;
    MenuScript script;
    script.ClickAt(100, 440).ClickAt(100, 200).MoveTo(860, 200).Hold(c.frames).SetMaus(c.maus).Quit(3);
    const GameRun run = RunScript(game, script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(game.Read("Konfigurationen.ini"), "\r\nMaus = " + std::to_string(c.maus) + "\r\n"));
}

INSTANTIATE_TEST_SUITE_P(, HeldArrow,
                         ::testing::Values(HoldCase{1, 14}, HoldCase{15, 14}, HoldCase{16, 13},
                                           HoldCase{18, 13}, HoldCase{19, 12}, HoldCase{28, 9}),
                         [](const auto& info) { return std::to_string(info.param.frames) + "Frames"; });

TEST(MenuSettings, TheGameSettingsWrapAndStopAsTheirScreensSay) {
    InstalledGame game;
    MenuScript script;
    script.ClickAt(100, 320).ClickAt(100, 200).ClickAt(100, 560);  // the skirmish settings
    script.MoveTo(920, 200).Hold(46);                              // twelve firings: 12 o'clock round to 0
    script.ClickAt(860, 200);                                      // and back to 23
    script.ClickAt(920, 320).ClickAt(920, 320);                    // difficulty 2, 3, then 1
    script.MoveTo(860, 380).Hold(19);                              // storms 1, 0, 0, 0
    script.ClickAt(100, 260).ClickAt(100, 440);                    // day and night off, all technologies
    script.Quit(4);
    const GameRun run = RunScript(game, script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string saved = game.Read("Konfigurationen.ini");
    for (const char* line :
         {"StartTageszeit = 23", "Schwierigkeitsgrad = 1", "F9_Sturm = 0", "TagNacht = -1", "TECH_STUFE = 1"})
        EXPECT_TRUE(Has(saved, std::string("\r\n") + line + "\r\n")) << line;
}

TEST(MenuSettings, ThePlayOptionsStopAtTheirEnds) {
    InstalledGame game;
    MenuScript script;
    script.ClickAt(100, 440).ClickAt(100, 200);    // "Optionen", "Spiel"
    script.MoveTo(920, 200).Hold(31).SetMaus(22);  // mouse speed 15 up seven times
    script.MoveTo(860, 260).Hold(19);              // game speed 4, 3, 2, 1
    script.ClickAt(860, 260);                      // stays at 1
    script.MoveTo(920, 320).Hold(19);              // scroll 4, 8, 8, 8
    script.Quit(3);
    const GameRun run = RunScript(game, script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string saved = game.Read("Konfigurationen.ini");
    for (const char* line : {"Maus = 22", "KF = 1", "Scroll = 8"})
        EXPECT_TRUE(Has(saved, std::string("\r\n") + line + "\r\n")) << line;
}

TEST(MenuName, ATypedNameIsSavedAndEscapeInASecondEntryKeepsIt) {
    InstalledGame game;
    MenuScript script;
    script.ClickAt(300, 200);
    for (int i = 0; i < 9; ++i) script.Key(14);             // "Unbekannt" erased
    script.ShiftedKey(23).Key(38).Key(37).Key(30).Key(28);  // "Ilka", Return
    script.ClickAt(300, 200).Key(31).Key(1);                // a second entry: "s", then Escape
    script.Wait(2).Quit();
    const GameRun run = RunScript(game, script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(game.Read("Konfigurationen.ini"), "\r\nSpielername$ = Ilka\r\n"));
}

TEST(MenuStartsAGame, TheSecondSkirmishMapAndTheFirstMissionStartFromTheLists) {
    struct Case {
        MenuScript script;
        std::string game;
    };
    MenuScript skirmish;
    skirmish.ClickAt(100, 320).ClickAt(100, 200).ClickAt(100, 260).ClickAt(760, 680);
    MenuScript mission;
    mission.ClickAt(100, 320).ClickAt(100, 260).ClickAt(760, 680);
    for (const Case& c :
         {Case{skirmish, "game\tSofortkampf/Felsenring\t"}, Case{mission, "game\tMission/1-Landung\t"}}) {
        SCOPED_TRACE(c.game);
        InstalledGame game;
        const GameRun run = RunScript(game, c.script);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const auto line = std::find_if(run.trace.begin(), run.trace.end(),
                                       [&c](const std::string& l) { return l.starts_with(c.game); });
        ASSERT_NE(line, run.trace.end());
        EXPECT_GT(std::stoi(line->substr(c.game.size())), c.script.At() - 4) << "after the click";
        EXPECT_EQ(std::count_if(run.trace.begin(), run.trace.end(),
                                [](const std::string& l) { return l.starts_with("game\t"); }),
                  1);
    }
}

TEST(MenuStartsAGame, AnEmptySkirmishFolderStartsNothing) {
    InstalledGame game;
    for (const auto& entry : std::filesystem::directory_iterator(game.Daten("KARTEN/Sofortkampf")))
        std::filesystem::remove(entry.path());
    MenuScript script;
    script.ClickAt(100, 320).ClickAt(100, 200).ClickAt(760, 680);  // the empty list's "Starten"
    const GameRun run = RunScript(game, script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.trace, "sound\t3\t100\t0"), 3);
    EXPECT_EQ(std::count_if(run.trace.begin(), run.trace.end(),
                            [](const std::string& l) { return l.starts_with("game\t"); }),
              0);
}

}  // namespace
