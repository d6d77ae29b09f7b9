// The pause, save, load and statistics screens of the built game, played through with scripted mouse and
// keys from a running game: Escape and "Weiter", saving and loading, the overwrite question, deleting, failed
// saves, abandoning and the statistics screens. The checks read the save files and the screens the program
// traced.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/play/save/save_game.h"
#include "game/testing/save_test_worlds.h"
#include "runtime/core/numbers.h"
#include "runtime/core/tests/temp_files.h"
#include "tests/startup/installed_game.h"
#include "tests/startup/menu_script.h"

namespace {

using startup_e2e::GameRun;
using startup_e2e::InstalledGame;
using startup_e2e::MenuScript;

// Flips done when the first menu frame polls: start-up shows 57 loading screens and the map 18 more.
constexpr int kFirstMenuPoll = 75;
constexpr int kEscape = 1;
constexpr int kBackspace = 14;
constexpr int kReturn = 28;
constexpr const char* kPauseScreen = "Pause|Weiter|Speichern|Laden|Statistik|Beenden";
constexpr const char* kSaveFailed = "msgbox\tHinweis\tSpielstand konnte nicht gespeichert werden.";

// The scan codes of what the tests type; '/' is Shift and 7.
int ScanCode(char c) {
    static const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    static const int codes[] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 44, 21};
    if (c == '.') return 52;
    return codes[letters.find(c)];
}

struct Shown {
    std::string State;
    std::string Texts;
};

class PauseE2e : public ::testing::Test {
  protected:
    PauseE2e() {
        // The game of the tests is the installed game whose menu opens on the running map.
        std::filesystem::copy_file(PAUSE_DRIVER, game.Daten("ZORVAK"),
                                   std::filesystem::copy_options::overwrite_existing);
        // Every load starts fresh storms, and computer players build while a loaded game runs; without
        // either a loaded game saves as it was saved.
        game.Write("Konfigurationen.ini",
                   "[ Spiel ]\r\nF9_Sturm = 0\r\n[ Allgemein ]\r\nF9_Computer = -1\r\n");
        script.Key(kEscape).Wait(2);  // leaves the map's game loop for the pause screen
    }

    GameRun Run(const std::vector<std::string>& answers = {}) {
        game.Write("input.txt", script.Text());
        std::string answerLines;
        for (const std::string& answer : answers) answerLines += answer + "\n";
        game.Write("answers.txt", answerLines);
        GameRun run = game.Run({"ZORVAK_INPUT=" + game.Daten("input.txt"),
                                "ZORVAK_ANSWERS=" + game.Daten("answers.txt"),
                                "ZORVAK_EXIT_AFTER=" + std::to_string(script.At() + 20)});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.trace.back(), "exit\t0");
        for (const std::string& line : run.trace) {
            if (!line.starts_with("menu\t")) continue;
            const size_t state = line.find('\t', 5), texts = line.find('\t', state + 1);
            shown.push_back({line.substr(5, state - 5), line.substr(texts + 1)});
        }
        return run;
    }

    // An item at its design position: the cursor inside its first letter.
    void Click(int x, int y) { script.ClickAt(x + 10, y + 20); }
    // The name typed into the text field at (60, 540) after an empty list line emptied it.
    void TypeName(std::string_view name, int emptyLineY) {
        Click(60, emptyLineY);
        Click(60, 540);
        for (char c : name) {
            if (c == '/')
                script.ShiftedKey(8);
            else
                script.Key(ScanCode(c));
        }
        script.Key(kReturn).Wait(1);
    }
    // The small "Speichern", and "Ja" when the name's save exists.
    void Save(bool overwrite = false) {
        Click(660, 540);
        if (overwrite) Click(60, 300);
    }
    // The small "Laden", then Escape in the loaded game.
    void LoadAndLeave() {
        Click(780, 540);
        script.Wait(10).Key(kEscape).Wait(2);
    }

    bool WasShown(std::string_view state, std::string_view texts) const {
        return std::any_of(shown.begin(), shown.end(),
                           [&](const Shown& s) { return s.State == state && s.Texts == texts; });
    }
    std::string LastState() const { return shown.empty() ? "" : shown.back().State; }
    std::string SaveFile(std::string_view name) const { return game.Read("SAVE/" + std::string(name)); }
    // A loaded game runs frames before it is saved again (its units drive to their cells' corners, its
    // clocks move on), so the two saves share what loading restores and a few frames leave alone: the
    // objects with their numbers, types and owners, the map and its ground, and the players' money.
    static std::string WhatLoadingRestores(std::string_view bytes) {
        std::optional<play::ParsedSaveGame> parsed = play::ParseSaveGame(bytes);
        if (!parsed) return "refused";
        const play::World& w = *parsed->Game;
        std::string out = std::to_string(w.MapIndex) + " " + std::to_string(w.MapWidth) + "x" +
                          std::to_string(w.MapHeight) + "\n";
        w.Buildings.ForEachConst([&](const play::BuildingRecord& b) {
            out += "B " + std::to_string(b.Id) + " " + std::to_string(b.Type) + " " +
                   std::to_string(b.Owner) + "\n";
        });
        w.Units.ForEachConst([&](const play::UnitRecord& u) {
            out += "U " + std::to_string(rt::Round(u.Id)) + " " + std::to_string(rt::Round(u.Type)) + " " +
                   std::to_string(u.Owner) + "\n";
        });
        for (int32_t p = 1; p <= play::kLastPlayer; ++p)
            out += "M " + std::to_string(w.Players[p].Money) + "\n";
        for (int32_t x = 0; x < w.MapWidth; ++x)
            for (int32_t y = 0; y < w.MapHeight; ++y) out += std::to_string(w.TerrainGrid(x, y)) + ",";
        return out;
    }
    bool HasSave(std::string_view name) const { return game.Exists("SAVE/" + std::string(name)); }
    static std::string SmallSave() { return play::EncodeSaveGame(*play::testing::SmallWorld(), {}).value(); }

    InstalledGame game;
    MenuScript script{kFirstMenuPoll};
    std::vector<Shown> shown;
};

TEST_F(PauseE2e, EscapeShowsThePauseScreenAndWeiterResumesTheGame) {
    Click(60, 180);  // "Weiter"
    script.Wait(12).Key(kEscape).Wait(3);
    const GameRun run = Run();

    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().State, "5");
    EXPECT_EQ(shown.front().Texts, kPauseScreen);
    const auto played = std::find_if(run.trace.begin(), run.trace.end(),
                                     [](const std::string& l) { return l.starts_with("played\t"); });
    ASSERT_NE(played, run.trace.end()) << "the game ran";
    EXPECT_GE(std::stoi(played->substr(7)), 12);
    EXPECT_EQ(LastState(), "5") << "Escape came back to the pause screen";
    EXPECT_EQ(shown.size(), 1u) << "the pause screen throughout";
}

TEST_F(PauseE2e, ASavedGameLoadsAndSavesAgainAsTheSameBytes) {
    Click(60, 240);  // "Speichern"
    TypeName("eins", 180);
    Save();
    Click(60, 360);  // "OK"
    Click(60, 660);  // "Zurück"
    Click(60, 300);  // "Laden"
    Click(60, 180);  // "eins"
    LoadAndLeave();
    Click(60, 240);
    TypeName("zwei", 300);
    Save();
    const GameRun run = Run();

    EXPECT_TRUE(WasShown("52", "Speichern||||||autosave|Speichern|A|V|Zurück|Löschen"));
    EXPECT_TRUE(WasShown("5291", "Hinweis|Laufendes Spiel|wurde gespeichert.|OK"));
    EXPECT_TRUE(WasShown("53", "Laden|eins|||||eins|Laden|A|V|Zurück|Löschen"));
    EXPECT_EQ(std::count_if(run.trace.begin(), run.trace.end(),
                            [](const std::string& l) { return l.starts_with("played\t"); }),
              1)
        << "the loaded game ran";
    ASSERT_TRUE(HasSave("eins.sav"));
    ASSERT_TRUE(HasSave("zwei.sav"));
    EXPECT_EQ(WhatLoadingRestores(SaveFile("zwei.sav")), WhatLoadingRestores(SaveFile("eins.sav")));
    EXPECT_EQ(LastState(), "5291");
}

TEST_F(PauseE2e, AnExistingNameAsksAndNeinKeepsTheFile) {
    game.Write("SAVE/alt.sav", SmallSave());
    Click(60, 240);
    Click(60, 180);  // "alt"
    Save();
    Click(60, 360);  // "Nein"
    Save(true);
    Run();

    EXPECT_TRUE(WasShown("529", "Hinweis|\"alt\" überschreiben?|Ja|Nein"));
    EXPECT_TRUE(WasShown("52", "Speichern|alt|||||alt|Speichern|A|V|Zurück|Löschen"));
    EXPECT_EQ(LastState(), "5291");
    EXPECT_NE(SaveFile("alt.sav"), SmallSave()) << "\"Ja\" replaced it";
}

TEST_F(PauseE2e, NeinLeavesTheBytesOfTheExistingSave) {
    game.Write("SAVE/alt.sav", SmallSave());
    Click(60, 240);
    Click(60, 180);
    Save();
    Click(60, 360);  // "Nein"
    Run();
    EXPECT_EQ(LastState(), "52");
    EXPECT_EQ(SaveFile("alt.sav"), SmallSave());
}

TEST_F(PauseE2e, DeletingRemovesExactlyThatSaveFromTheSaveAndTheLoadScreen) {
    for (const char* name : {"a", "b", "c"}) game.Write("SAVE/" + std::string(name) + ".sav", SmallSave());
    Click(60, 240);
    Click(60, 240);   // "b"
    Click(720, 660);  // "Löschen"
    Click(60, 300);   // "Ja"
    Click(60, 660);   // "Zurück"
    Click(60, 300);   // "Laden"
    Click(60, 180);   // "a"
    Click(720, 660);
    Click(60, 300);
    Run();

    EXPECT_TRUE(WasShown("530", "Hinweis|\"b\" löschen?|Ja|Nein"));
    EXPECT_TRUE(WasShown("52", "Speichern|a|c||||b|Speichern|A|V|Zurück|Löschen"));
    EXPECT_TRUE(WasShown("540", "Hinweis|\"a\" löschen?|Ja|Nein"));
    EXPECT_TRUE(WasShown("53", "Laden|c|||||a|Laden|A|V|Zurück|Löschen"));
    EXPECT_FALSE(HasSave("a.sav"));
    EXPECT_FALSE(HasSave("b.sav"));
    EXPECT_EQ(SaveFile("c.sav"), SmallSave());
}

TEST_F(PauseE2e, AFailedSaveSaysSoAndKeepsTheOlderSave) {
    // The save is written through a temporary file, whose name is too long for the folder here.
    const std::string file = rt::testing::LongestName(".sav");
    const std::string saveName = file.substr(0, file.size() - 4);
    game.Write("SAVE/" + file, SmallSave());
    std::filesystem::create_directories(game.Daten("SAVE/ordner.sav"));
    Click(60, 240);
    Click(60, 180);  // the long name
    Save(true);
    TypeName("ordner", 240);
    Save();
    TypeName("../draussen", 240);
    Save();
    const GameRun run = Run({"ok", "ok", "ok"});

    EXPECT_EQ(std::count(run.trace.begin(), run.trace.end(), kSaveFailed), 3);
    EXPECT_FALSE(WasShown("5291", "Hinweis|Laufendes Spiel|wurde gespeichert.|OK"));
    EXPECT_TRUE(WasShown("52", "Speichern|" + saveName + "|||||../draussen|Speichern|A|V|Zurück|Löschen"))
        << "typed as it stands";
    EXPECT_EQ(LastState(), "52");
    EXPECT_EQ(SaveFile(file), SmallSave());
    EXPECT_TRUE(std::filesystem::is_directory(game.Daten("SAVE/ordner.sav")));
    EXPECT_FALSE(game.Exists("draussen.sav"));
}

TEST_F(PauseE2e, TheStatisticsScreensShowForTheLoadedHistory) {
    game.Write("SAVE/verlauf.sav",
               play::EncodeSaveGame(*play::testing::RichWorld(), play::testing::RichValues()).value());
    Click(60, 300);  // "Laden"
    Click(60, 180);  // "verlauf"
    LoadAndLeave();
    Click(60, 420);   // "Statistik"
    Click(60, 180);   // "Tabelle"
    Click(60, 660);   // "Zurück"
    Click(60, 240);   // "Diagramme"
    Click(660, 240);  // "Sp 2"
    Click(660, 600);  // "Geld"
    Click(60, 660);
    Click(60, 660);
    Run();

    EXPECT_TRUE(WasShown("56", "Statistik|Tabelle|Diagramme|Zurück"));
    EXPECT_TRUE(WasShown("561", "Tabelle|Zurück"));
    EXPECT_TRUE(
        WasShown("562",
                 "Diagramme|Anzeigen:|Sp 1 [on]|Sp 2 [on]|Sp 3 [on]|Sp 4 [on]|Einheiten [on]|Objekte [on]|"
                 "Geld [on]|<|>|Zurück"));
    EXPECT_TRUE(
        WasShown("562",
                 "Diagramme|Anzeigen:|Sp 1 [on]|Sp 2 [off]|Sp 3 [on]|Sp 4 [on]|Einheiten [on]|Objekte [on]|"
                 "Geld [off]|<|>|Zurück"));
    EXPECT_EQ(LastState(), "5");
}

TEST_F(PauseE2e, AbandoningAsksAndJaLeadsToTheMainMenu) {
    Click(60, 660);  // "Beenden"
    Click(60, 420);  // "Nein"
    Click(60, 660);
    Click(60, 360);  // "Ja"
    Run();

    EXPECT_TRUE(WasShown("54", "Hinweis|Laufendes Spiel|wiklich abbrechen ?|Ja|Nein"));
    EXPECT_EQ(LastState(), "0");
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const Shown& s) { return s.State == "5"; }), 2);
}

}  // namespace
