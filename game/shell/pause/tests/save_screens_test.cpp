// The save and load screens: the save list, its scrolling and picked lines, the text field, saving with
// the overwrite question and the saved notice, deleting, and loading.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/play/load/game_save.h"
#include "game/play/save/save_game.h"
#include "game/shell/lobby/lobby_states.h"
#include "game/shell/pause/pause_states.h"
#include "game/shell/pause/save_list.h"
#include "game/testing/pause_test_game.h"
#include "runtime/core/tests/temp_files.h"

namespace shell::testing {
namespace {

using K = MenuItemKind;

constexpr const char* kBack =
    "Zur\xFC"
    "ck";
constexpr const char* kDelete = "L\xF6schen";
constexpr const char* kSavedLine = "INFO: Spielstand wurde gespeichert.";
constexpr const char* kFailure = "Spielstand konnte nicht gespeichert werden.";

class SaveScreens : public PauseTestGame {
  protected:
    void WriteSaves(const std::vector<std::string>& names) const {
        for (const std::string& name : names) WriteSave(name + ".sav", "alt");
    }
    std::vector<std::string> ListTexts() const {
        std::vector<std::string> lines;
        for (const Item& item : Items())
            if (item.Kind == K::ListLine) lines.push_back(item.Text);
        return lines;
    }
    std::string FieldText() const {
        for (const Item& item : Items())
            if (item.Kind == K::TextField) return item.Text;
        return "no field";
    }
    // The bytes the running game saves as.
    std::string GameBytes() const {
        const game::Settings& s = game.Settings;
        return play::EncodeSaveGame(*game.World, {game.Camera.CameraX, game.Camera.CameraY, s.F9_Sturm,
                                                  s.Schwierigkeitsgrad, s.TagNacht})
            .value_or("unsaveable");
    }
};

TEST_F(SaveScreens, TheListHoldsTheSaveFilesByNameAndOnlyNamesThatCanBeUsedAgain) {
    for (const char* file : {"b.sav", "A.sav", ".sav", "c.SAV", "notizen.txt", "back\\slash.sav",
                             "steuer\x01zeichen.sav", "zwei..punkte.sav"})
        WriteSave(file, "alt");
    dir.MakeFolder("SAVE/ordner.sav");
    std::vector<std::string> files;
    ListSaveGames(files);
    EXPECT_EQ(files, (std::vector<std::string>{".sav", "A.sav", "b.sav", "c.SAV"}));

    EXPECT_EQ(SaveListLine(files, 0, 1), "") << "the save of the empty name";
    EXPECT_EQ(SaveListLine(files, 0, 2), "A");
    EXPECT_EQ(SaveListLine(files, 2, 2), "c");
    EXPECT_EQ(SaveListLine(files, 2, 3), "") << "past the last file";
    EXPECT_EQ(SaveListLine(files, -3, 1), "");

    EXPECT_TRUE(SaveListHolds(files, "A"));
    EXPECT_TRUE(SaveListHolds(files, ""));
    EXPECT_FALSE(SaveListHolds(files, "a")) << "character for character";
    EXPECT_FALSE(SaveListHolds(files, "c")) << "\"c.SAV\" is not \"c\" + \".sav\"";
    EXPECT_FALSE(SaveListHolds(files, "A.sav"));
}

TEST_F(SaveScreens, TheSaveScreenShowsFiveLinesTheNameAndItsButtons) {
    WriteSaves({"eins", "zwei"});
    game.Settings.savename = "neu";
    Handle(kSaveScreen);
    EXPECT_EQ(Items(), (std::vector<Item>{{K::Title, "Speichern", 60, 60},
                                          {K::ListLine, "eins", 60, 180, 521},
                                          {K::ListLine, "zwei", 60, 240, 522},
                                          {K::ListLine, "", 60, 300, 523},
                                          {K::ListLine, "", 60, 360, 524},
                                          {K::ListLine, "", 60, 420, 525},
                                          {K::TextField, "neu", 60, 540, 528},
                                          {K::SmallButton, "Speichern", 660, 540, 529},
                                          {K::SmallButton, "A", 840, 240, 526},
                                          {K::SmallButton, "V", 840, 360, 527},
                                          {K::Button, kBack, 60, 660, 5},
                                          {K::Button, kDelete, 720, 660, 530}}));
}

struct LoadScreenCase {
    int32_t State;
    int32_t LoadFromMainMenu;
    int32_t Back;
    int32_t Delete;
};

TEST_F(SaveScreens, TheLoadScreenReturnsWhereItWasOpened) {
    WriteSaves({"eins"});
    game.Settings.savename = "eins";
    for (const LoadScreenCase& c : {LoadScreenCase{kLoadScreen, 0, kPauseMenu, 540},
                                    LoadScreenCase{kLoadScreen, 1, kSinglePlayerMenu, 131},
                                    LoadScreenCase{kLoadFromSinglePlayer, 1, kSinglePlayerMenu, 131}}) {
        SCOPED_TRACE(c.State);
        game.MenuChoices.LoadFromMainMenu = c.LoadFromMainMenu;
        Handle(c.State);
        EXPECT_EQ(game.FrontEnd.MenuState, c.State);
        EXPECT_EQ(Items(), (std::vector<Item>{{K::Title, "Laden", 60, 60},
                                              {K::ListLine, "eins", 60, 180, 531},
                                              {K::ListLine, "", 60, 240, 532},
                                              {K::ListLine, "", 60, 300, 533},
                                              {K::ListLine, "", 60, 360, 534},
                                              {K::ListLine, "", 60, 420, 535},
                                              {K::TextField, "eins", 60, 540, 538},
                                              {K::SmallButton, "Laden", 780, 540, 539},
                                              {K::SmallButton, "A", 840, 240, 536},
                                              {K::SmallButton, "V", 840, 360, 537},
                                              {K::Button, kBack, 60, 660, c.Back},
                                              {K::Button, kDelete, 720, 660, c.Delete}}));
    }
}

TEST_F(SaveScreens, VStopsWhenTheLastFiveShowAndAAtTheTopForBothScreens) {
    WriteSaves({"s1", "s2", "s3", "s4", "s5", "s6", "s7"});
    Handle(kSaveScreen);
    for (int32_t click = 0; click < 5; ++click) {
        Handle(527);
        EXPECT_EQ(game.FrontEnd.MenuState, kSaveScreen);
    }
    EXPECT_EQ(game.Pause.SaveListOffset, 2);
    Handle(kLoadScreen);
    EXPECT_EQ(ListTexts(), (std::vector<std::string>{"s3", "s4", "s5", "s6", "s7"})) << "one offset for both";
    for (int32_t click = 0; click < 5; ++click) {
        Handle(536);
        EXPECT_EQ(game.FrontEnd.MenuState, kLoadScreen);
    }
    EXPECT_EQ(game.Pause.SaveListOffset, 0);

    WriteSaves({"s0"});  // "V" counts what the screen listed last
    Handle(537);
    EXPECT_EQ(game.Pause.SaveListOffset, 1);
}

TEST_F(SaveScreens, APickedLineIsTheNameAndTheFieldShowsItInTheSameFrame) {
    WriteSaves({"eins", "zwei", "drei"});
    for (int32_t screen : {kSaveScreen, kLoadScreen}) {
        SCOPED_TRACE(screen);
        game.Settings.savename = "alt";
        Handle(screen);
        Handle(screen * 10 + 2);  // "drei", "eins", "zwei"
        EXPECT_EQ(game.Settings.savename, "eins");
        EXPECT_EQ(game.FrontEnd.MenuState, screen);
        EXPECT_EQ(FieldText(), "eins");
        Handle(screen * 10 + 5);
        EXPECT_EQ(game.Settings.savename, "") << "an empty line empties the name";
        EXPECT_EQ(FieldText(), "");
    }
}

TEST_F(SaveScreens, TheFieldStartsTypingIntoTheName) {
    for (int32_t screen : {kSaveScreen, kLoadScreen}) {
        SCOPED_TRACE(screen);
        game.Settings.savename = "spiel";
        Handle(screen * 10 + 8);
        const game::TextEntryState& entry = game.InputState.TextEntry;
        EXPECT_EQ(entry.TextInputActive, 1);
        EXPECT_EQ(entry.EditText, "spiel");
        EXPECT_EQ(entry.EditCursor, 5);
        EXPECT_EQ(game.FrontEnd.MenuState, screen);
    }
}

TEST_F(SaveScreens, ANewNameIsSavedAtOnceWithTheNoticeAndTwoTickerLines) {
    game.Settings.savename = "eins";
    game.Camera = {320.0f, 96.0f};
    Handle(kSaveRequest);
    EXPECT_EQ(game.FrontEnd.MenuState, kSavedNotice) << "the notice follows in the same frame";
    EXPECT_EQ(SaveBytes("eins.sav"), GameBytes());
    EXPECT_EQ(Items(), (std::vector<Item>{{K::Title, "Hinweis", 60, 60},
                                          {K::Label, "Laufendes Spiel", 60, 180},
                                          {K::Label, "wurde gespeichert.", 60, 240},
                                          {K::Button, "OK", 60, 360, 52}}));
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{kSavedLine, "      \"eins\""}));
    EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(SaveScreens, AnEmptyNameSavesTheFileThatIsOnlyTheExtension) {
    game.Settings.savename = "";
    Handle(kSaveRequest);
    EXPECT_EQ(SaveBytes(".sav"), GameBytes());
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{kSavedLine, "      \"\""}));
    Handle(kSaveScreen);
    EXPECT_EQ(ListTexts(), (std::vector<std::string>{"", "", "", "", ""}));
    Handle(kSaveRequest);
    EXPECT_EQ(game.FrontEnd.MenuState, kSaveRequest) << "the empty name is listed";
}

TEST_F(SaveScreens, TheNoticeSavesOncePerVisit) {
    game.Settings.savename = "eins";
    Handle(kSaveRequest);
    std::filesystem::remove(dir / "SAVE/eins.sav");
    for (int32_t frame = 0; frame < 5; ++frame) Handle(kSavedNotice);
    EXPECT_FALSE(SaveExists("eins.sav")) << "shown again, the notice does not save again";
    EXPECT_EQ(InfoLines().size(), 2u);

    Handle(kSaveScreen);  // "OK"
    Handle(kSaveRequest);
    EXPECT_TRUE(SaveExists("eins.sav")) << "saving again saves again";
    EXPECT_EQ(InfoLines().size(), 4u);
}

TEST_F(SaveScreens, AListedNameAsksInEveryFrameAndNeinKeepsTheFile) {
    WriteSaves({"zwei"});
    game.Settings.savename = "zwei";
    for (int32_t frame = 0; frame < 3; ++frame) {
        Handle(kSaveRequest);
        EXPECT_EQ(game.FrontEnd.MenuState, kSaveRequest);
        EXPECT_EQ(Items(), (std::vector<Item>{{K::Title, "Hinweis", 60, 60},
                                              {K::Label,
                                               "\"zwei\" \xFC"
                                               "berschreiben?",
                                               60, 180},
                                              {K::Button, "Ja", 60, 300, 5291},
                                              {K::Button, "Nein", 60, 360, 52}}));
    }
    Handle(kSaveScreen);  // "Nein"
    EXPECT_EQ(SaveBytes("zwei.sav"), "alt");
    EXPECT_TRUE(InfoLines().empty());

    Handle(kSaveRequest);
    Handle(kSavedNotice);  // "Ja"
    EXPECT_EQ(SaveBytes("zwei.sav"), GameBytes());
}

TEST_F(SaveScreens, ANameThatDiffersOnlyInCaseIsNewAndReplacesThatFile) {
    WriteSaves({"Drei"});
    game.Settings.savename = "drei";
    Handle(kSaveRequest);
    EXPECT_EQ(game.FrontEnd.MenuState, kSavedNotice) << "no question";
    EXPECT_EQ(SaveBytes("Drei.sav"), GameBytes());
    EXPECT_FALSE(SaveExists("drei.sav"));
}

TEST_F(SaveScreens, AFailedSaveSaysSoAndKeepsTheOlderSave) {
    // The save is written through a temporary file, whose name is too long for the folder here.
    const std::string file = rt::testing::LongestName(".sav");
    const std::string saveName = file.substr(0, file.size() - 4);
    WriteSaves({saveName});
    game.Settings.savename = saveName;
    Handle(kSaveRequest);
    Handle(kSavedNotice);

    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].Title, "Hinweis");
    EXPECT_EQ(ShownBoxes()[0].Text, kFailure);
    EXPECT_EQ(game.FrontEnd.MenuState, kSaveScreen);
    EXPECT_EQ(SaveBytes(file), "alt");
    EXPECT_TRUE(InfoLines().empty()) << "the ticker tells of saves only";

    Handle(kSaveScreen);
    EXPECT_EQ(ShownBoxes().size(), 1u) << "the failure is told once";
}

TEST_F(SaveScreens, NamesThatAreFoldersOrNoPlainNamesAreNeverSaved) {
    dir.MakeFolder("SAVE/ordner.sav");
    for (const char* name : {"ordner", "../draussen", "a/b", "..", "a\\b", "steuer\x01zeichen"}) {
        SCOPED_TRACE(name);
        ShownBoxes().clear();
        game.Settings.savename = name;
        Handle(kSaveRequest);
        EXPECT_EQ(game.FrontEnd.MenuState, kSaveScreen);
        EXPECT_EQ(ShownBoxes().size(), 1u);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "draussen.sav"));
    EXPECT_FALSE(std::filesystem::exists(dir / "SAVE/a"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "SAVE/ordner.sav"));
    EXPECT_TRUE(InfoLines().empty());
}

struct DeleteCase {
    int32_t Question;
    int32_t Deletion;
    int32_t Screen;
};

TEST_F(SaveScreens, DeletingAsksThenRemovesExactlyThatSave) {
    for (const DeleteCase& c : {DeleteCase{530, 5301, kSaveScreen}, DeleteCase{540, 5401, kLoadScreen},
                                DeleteCase{131, 1311, kLoadFromSinglePlayer}}) {
        SCOPED_TRACE(c.Question);
        WriteSaves({"a", "ab", "b"});
        game.Settings.savename = "a";
        Handle(c.Question);
        EXPECT_EQ(Items(), (std::vector<Item>{{K::Title, "Hinweis", 60, 60},
                                              {K::Label, "\"a\" l\xF6schen?", 60, 180},
                                              {K::Button, "Ja", 60, 300, c.Deletion},
                                              {K::Button, "Nein", 60, 360, c.Screen}}));
        Handle(c.Deletion);
        EXPECT_EQ(game.FrontEnd.MenuState, c.Screen);
        EXPECT_FALSE(SaveExists("a.sav"));
        EXPECT_TRUE(SaveExists("ab.sav"));
        EXPECT_TRUE(SaveExists("b.sav"));
    }
}

TEST_F(SaveScreens, DeletingWhatIsNoSaveOfThatNameDoesNothing) {
    WriteSaves({"da"});
    dir.Write("draussen.sav", "alt");
    dir.MakeFolder("SAVE/ordner.sav");
    for (const char* name : {"fehlt", "../draussen", "ordner"}) {
        SCOPED_TRACE(name);
        game.Settings.savename = name;
        Handle(5301);
        EXPECT_EQ(game.FrontEnd.MenuState, kSaveScreen);
    }
    EXPECT_TRUE(SaveExists("da.sav"));
    EXPECT_TRUE(std::filesystem::exists(dir / "draussen.sav"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "SAVE/ordner.sav"));
}

TEST_F(SaveScreens, ALoadedSaveRunsAndComesBackToThePauseScreen) {
    game.Camera = {64.0f, 32.0f};
    ASSERT_TRUE(play::SaveGame(game, "klein"));
    game.World = play::testing::RichWorld();
    game.Settings.savename = "klein";
    ScriptEscape();
    const int32_t flips = rt::harness::FlipsDone();

    Handle(kLoadRequest);
    EXPECT_GT(rt::harness::FlipsDone(), flips) << "the game ran";
    EXPECT_EQ(game.FrontEnd.MenuState, kPauseMenu);
    EXPECT_EQ(game.World->MapWidth, 41) << "the saved map is in play";
    EXPECT_EQ(game.World->Buildings.Count(), 0u);
}

TEST_F(SaveScreens, AFailedLoadShowsTheLoadScreenAgainWithTheGameAsItWas) {
    WriteSave("kaputt.sav", "kein Spielstand");
    dir.MakeFolder("SAVE/ordner.sav");
    dir.Write("draussen.sav", GameBytes());
    game.World = play::testing::RichWorld();
    const std::string before = GameBytes();
    for (const char* name : {"fehlt", "kaputt", "ordner", "../draussen"}) {
        SCOPED_TRACE(name);
        game.Settings.savename = name;
        const int32_t flips = rt::harness::FlipsDone();
        Handle(kLoadRequest);
        EXPECT_EQ(game.FrontEnd.MenuState, kLoadScreen);
        EXPECT_EQ(rt::harness::FlipsDone(), flips) << "no game ran";
        EXPECT_EQ(GameBytes(), before);
        EXPECT_TRUE(ShownBoxes().empty()) << "without a message";
    }
}

TEST_F(SaveScreens, ANetworkedGameIsHostedFromASaveThatCanBeRead) {
    WriteSaves({"netz"});
    dir.MakeFolder("SAVE/ordner.sav");
    dir.Write("draussen.sav", "alt");
    game.MenuChoices.MultiplayerMode = 1;
    const std::string before = GameBytes();
    for (const auto& [name, state] :
         std::vector<std::pair<const char*, int32_t>>{{"netz", kServerStart},
                                                      {"fehlt", kLoadScreen},
                                                      {"ordner", kLoadScreen},
                                                      {"../draussen", kLoadScreen}}) {
        SCOPED_TRACE(name);
        game.Settings.savename = name;
        Handle(kLoadRequest);
        EXPECT_EQ(game.FrontEnd.MenuState, state);
        EXPECT_EQ(GameBytes(), before) << "the host loads the save as the game starts";
    }
}

}  // namespace
}  // namespace shell::testing
