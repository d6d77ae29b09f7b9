// The screens before a game: each screen's items in list order, the map lists' scrolling and choice, the
// settings' actions, starting a game and what the main and single-player menus do in every frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/common/map_lists.h"
#include "game/play/load/map_loader.h"
#include "game/shell/front_end/menu_dispatch.h"
#include "game/testing/startup_support.h"

namespace shell {
namespace {

constexpr const char* kZurueck =
    "Zur\xFC"
    "ck";

std::string Describe(const MenuItemRecord& item) {
    static const char* const kinds[] = {"Title", "Button",    "CheckItem",  "ListLine",
                                        "Label", "TextField", "SmallButton"};
    std::string s = std::string(kinds[static_cast<int>(item.Kind)]) + " \"" + item.Text + "\" " +
                    std::to_string(item.X) + "," + std::to_string(item.Y);
    if (item.Target != kNoTarget) s += " -> " + std::to_string(item.Target);
    if (item.Kind == MenuItemKind::CheckItem) s += " [" + std::to_string(item.Param) + "]";
    return s;
}

std::string Back(int32_t target) {
    return std::string("Button \"") + kZurueck + "\" 60,660 -> " + std::to_string(target);
}

class MenuScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        startup_test::TraceInto(folder);
        for (int32_t i = 1; i <= 5; ++i) maps.MapNames[static_cast<size_t>(i)] = "Karte" + std::to_string(i);
        maps.SkirmishMapCount = 5;
        maps.MapNames[101] = "1-Landung";
        maps.MapNames[102] = "2-Vorposten";
        maps.MissionMapLast = 102;
    }
    // One pass of the handlers in state s, and the items it leaves.
    std::vector<std::string> Screen(int32_t state) {
        game.FrontEnd.MenuState = state;
        RunMenuHandlers(game);
        std::vector<std::string> items;
        for (const MenuItemRecord& item : game.Menu.MenuItems.Items()) items.push_back(Describe(item));
        return items;
    }
    // An action's state, and where it leads in the same pass.
    int32_t Act(int32_t state) {
        game.FrontEnd.MenuState = state;
        RunMenuHandlers(game);
        return game.FrontEnd.MenuState;
    }

    startup_test::ProgramFolder folder{false};
    startup_test::RecordingGame rec;
    game::Game& game = rec.Game;
    game::MapLists& maps = game.MapLists;
};

TEST_F(MenuScreens, MainMenuAndQuitQuestion) {
    game.Settings.Spielername = "Ilka";
    EXPECT_EQ(Screen(0),
              (std::vector<std::string>{
                  "Title \"ZORVAK\" 60,60", "Label \"Name: \" 60,180", "TextField \"Ilka\" 240,180 -> 3",
                  "Button \"Einzelspieler\" 60,300 -> 1", "Button \"Mehrspieler\" 60,360 -> 6",
                  "Button \"Optionen\" 60,420 -> 2", "Button \"Beenden\" 60,660 -> 4"}));
    EXPECT_EQ(Screen(4), (std::vector<std::string>{"Title \"Beenden\" 60,60", "Button \"Ja\" 60,180 -> 41",
                                                   "Button \"Nein\" 60,240 -> 0"}));
}

TEST_F(MenuScreens, TheNameFieldStartsTextEntryWithTheName) {
    game.Settings.Spielername = "Ilka";
    EXPECT_EQ(Act(3), 0);
    const game::TextEntryState& entry = game.InputState.TextEntry;
    EXPECT_EQ(entry.TextInputActive, 1);
    EXPECT_EQ(entry.EditText, "Ilka");
    EXPECT_EQ(entry.EditBackup, "Ilka");
    EXPECT_EQ(entry.EditCursor, 4);
}

TEST_F(MenuScreens, TheMainMenuLeavesMultiplayerAndRemovesTheStartFile) {
    game.MenuChoices.MultiplayerMode = 1;
    folder.Write("SAVE/_MehrspielerNWI.sav", "from a networked start");
    folder.Write("SAVE/autosave.sav", "kept");
    Screen(0);
    EXPECT_EQ(game.MenuChoices.MultiplayerMode, 0);
    EXPECT_FALSE(folder.Exists("SAVE/_MehrspielerNWI.sav"));
    EXPECT_TRUE(folder.Exists("SAVE/autosave.sav"));
    Screen(0);  // without the file
}

TEST_F(MenuScreens, SinglePlayerMenuAndItsMultiplayerForm) {
    const std::vector<std::string> single = {
        "Title \"Einzelspieler\" 60,60", "Button \"Neues Spiel\" 60,180 -> 11",
        "Button \"Missionen\" 60,240 -> 12", "Button \"Spiel laden\" 60,300 -> 13", Back(0)};
    EXPECT_EQ(Screen(1), single);
    EXPECT_EQ(game.MenuChoices.LoadFromMainMenu, 1);
    game.MenuChoices.MultiplayerMode = 1;
    game.MenuChoices.LoadFromMainMenu = 0;
    EXPECT_EQ(Screen(1),
              (std::vector<std::string>{"Title \"Mehrspieler\" 60,60", "Button \"Neues Spiel\" 60,180 -> 11",
                                        "Button \"Spiel laden\" 60,300 -> 13", Back(0)}));
    EXPECT_EQ(game.MenuChoices.LoadFromMainMenu, 1);
}

TEST_F(MenuScreens, SkirmishListShowsThreeMapsFromItsOffsetAndTheChoice) {
    game.Settings.SpielKarte = 4;
    game.MenuChoices.MapListOffset = 1;
    EXPECT_EQ(Screen(11), (std::vector<std::string>{
                              "Title \"Neues Spiel\" 60,60", "ListLine \"Karte2\" 60,180 -> 115",
                              "ListLine \"Karte3\" 60,240 -> 116", "ListLine \"Karte4\" 60,300 -> 117",
                              "SmallButton \"A\" 840,180 -> 111", "SmallButton \"V\" 840,300 -> 112",
                              "Label \"Karte: Karte4\" 60,420", "Button \"Spieleinstellungen\" 60,540 -> 114",
                              "Button \"Starten\" 720,660 -> 113", Back(1)}));
}

TEST_F(MenuScreens, MissionListAndItsEmptyLines) {
    game.Settings.MissionsKarte = 2;
    EXPECT_EQ(Screen(12),
              (std::vector<std::string>{
                  "Title \"Missionen\" 60,60", "ListLine \"1-Landung\" 60,180 -> 125",
                  "ListLine \"2-Vorposten\" 60,240 -> 126", "ListLine \"\" 60,300 -> 127",
                  "SmallButton \"A\" 840,180 -> 121", "SmallButton \"V\" 840,300 -> 122",
                  "Label \"Mission: 2-Vorposten\" 60,420", "Button \"Spieleinstellungen\" 60,540 -> 124",
                  "Button \"Starten\" 720,660 -> 123", Back(1)}));
    // An empty line chooses nothing.
    EXPECT_EQ(Act(127), 12);
    EXPECT_EQ(game.Settings.MissionsKarte, 2);
    EXPECT_EQ(Act(125), 12);
    EXPECT_EQ(game.Settings.MissionsKarte, 1);
    // Two missions do not scroll.
    EXPECT_EQ(Act(122), 12);
    EXPECT_EQ(game.MenuChoices.MissionListOffset, 0);
}

TEST_F(MenuScreens, FiveMapsScrollToOffsetTwoAtMostAndBackToZero) {
    std::vector<int32_t> offsets;
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Act(112), 11);
        offsets.push_back(game.MenuChoices.MapListOffset);
    }
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Act(111), 11);
        offsets.push_back(game.MenuChoices.MapListOffset);
    }
    EXPECT_EQ(offsets, (std::vector<int32_t>{1, 2, 2, 2, 1, 0, 0}));
    // At offset 2 the lines show maps 3, 4 and 5, and choose them.
    game.MenuChoices.MapListOffset = 2;
    for (int32_t line = 1; line <= 3; ++line) {
        EXPECT_EQ(Act(114 + line), 11);
        EXPECT_EQ(game.Settings.SpielKarte, 2 + line);
    }
    EXPECT_EQ(game.MenuChoices.MissionListOffset, 0) << "the lists scroll on their own";
}

TEST_F(MenuScreens, MissionListScrollsWithinItsMissions) {
    for (int32_t i = 103; i <= 106; ++i) maps.MapNames[static_cast<size_t>(i)] = "M" + std::to_string(i);
    maps.MissionMapLast = 106;  // six missions
    for (int32_t i = 0; i < 5; ++i) Act(122);
    EXPECT_EQ(game.MenuChoices.MissionListOffset, 3);
    EXPECT_EQ(Act(127), 12);
    EXPECT_EQ(game.Settings.MissionsKarte, 6);
    EXPECT_EQ(game.MenuChoices.MapListOffset, 0);
}

TEST_F(MenuScreens, SkirmishAndMissionSettings) {
    game.Settings.StartTageszeit = 7;
    game.Settings.TagNacht = -1;
    game.Settings.Schwierigkeitsgrad = 3;
    game.Settings.F9_Sturm = 0;
    game.Settings.TECH_STUFE = 1;
    const std::string difficulty = "Label \"Schwierigk.gr. (schwer)\" 60,300";
    const std::string storms = "Label \"Sandst\xFCrme (keine)\" 60,360";
    EXPECT_EQ(Screen(114),
              (std::vector<std::string>{
                  "Title \"Spieleinstellungen\" 60,60", "Label \"Startuhrzeit (7:00)\" 60,180",
                  "SmallButton \"<\" 840,180 -> 1141", "SmallButton \">\" 900,180 -> 1142",
                  "CheckItem \"Tag-Nacht-Zyklus\" 60,240 -> 1143 [-1]", difficulty,
                  "SmallButton \"<\" 840,300 -> 1144", "SmallButton \">\" 900,300 -> 1145", storms,
                  "SmallButton \"<\" 840,360 -> 1147", "SmallButton \">\" 900,360 -> 1148",
                  "CheckItem \"Alle Technologien erforscht\" 60,420 -> 1149 [1]", Back(11)}));
    EXPECT_EQ(Screen(124),
              (std::vector<std::string>{
                  "Title \"Spieleinstellungen\" 60,60", difficulty, "SmallButton \"<\" 840,300 -> 1244",
                  "SmallButton \">\" 900,300 -> 1245", storms, "SmallButton \"<\" 840,360 -> 1247",
                  "SmallButton \">\" 900,360 -> 1248", Back(12)}));
}

TEST_F(MenuScreens, TheSettingsActionsStepAndReturnToTheirScreen) {
    game::Settings& s = game.Settings;
    struct Case {
        int32_t state;
        std::function<int32_t()> value;
        std::vector<int32_t> values;  // after each of three actions
        int32_t back;
    };
    s.StartTageszeit = 22;
    s.TagNacht = 1;
    s.Schwierigkeitsgrad = 2;
    s.F9_Sturm = 2;
    s.TECH_STUFE = 0;
    const std::vector<Case> cases = {
        {1142, [&] { return s.StartTageszeit; }, {23, 0, 1}, 114},
        {1141, [&] { return s.StartTageszeit; }, {0, 23, 22}, 114},
        {1143, [&] { return s.TagNacht; }, {-1, 1, -1}, 114},
        {1145, [&] { return s.Schwierigkeitsgrad; }, {3, 1, 2}, 114},
        {1244, [&] { return s.Schwierigkeitsgrad; }, {1, 3, 2}, 124},
        {1148, [&] { return s.F9_Sturm; }, {3, 3, 3}, 114},
        {1247, [&] { return s.F9_Sturm; }, {2, 1, 0}, 124},
        {1147, [&] { return s.F9_Sturm; }, {0, 0, 0}, 114},
        {1248, [&] { return s.F9_Sturm; }, {1, 2, 3}, 124},
        {1149, [&] { return s.TECH_STUFE; }, {1, 0, 1}, 114},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> values;
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Act(c.state), c.back) << c.state;
            values.push_back(c.value());
        }
        EXPECT_EQ(values, c.values) << c.state;
    }
}

TEST_F(MenuScreens, OptionScreens) {
    game.Settings.Maus = 15;
    game.Settings.GameSpeed = 4.0f;
    game.Settings.Scroll = 2;
    game.Settings.Auf = 2;
    game.Settings.Farbtiefe = 16;
    game.Settings.Effekt_Spuren = -1;
    game.Settings.Effekt_Sprache = -1;
    EXPECT_EQ(Screen(2), (std::vector<std::string>{
                             "Title \"Optionen\" 60,60", "Button \"Spiel\" 60,180 -> 21",
                             "Button \"Grafik\" 60,240 -> 22", "Button \"Sound\" 60,300 -> 23", Back(0)}));
    EXPECT_EQ(Screen(21),
              (std::vector<std::string>{
                  "Title \"Spiel\" 60,60", "Label \"Mausgeschw.(1.5)\" 60,180",
                  "SmallButton \"<\" 840,180 -> 211", "SmallButton \">\" 900,180 -> 212",
                  "Label \"Spielgeschw.(4)\" 60,240", "SmallButton \"<\" 840,240 -> 213",
                  "SmallButton \">\" 900,240 -> 214", "Label \"Scrolltempo (2)\" 60,300",
                  "SmallButton \"<\" 840,300 -> 215", "SmallButton \">\" 900,300 -> 216", Back(2)}));
    EXPECT_EQ(Screen(22),
              (std::vector<std::string>{"Title \"Grafik\" 60,60", "Button \"Aufl\xF6sung\" 60,180 -> 221",
                                        "Button \"Farbtiefe\" 60,240 -> 223",
                                        "Button \"Effekte\" 60,300 -> 222", Back(2)}));
    EXPECT_EQ(Screen(221), (std::vector<std::string>{
                               "Title \"Aufl\xF6sung\" 60,60", "CheckItem \"640*480\" 60,180 -> 2211 [-1]",
                               "CheckItem \"800*600\" 60,240 -> 2212 [1]",
                               "CheckItem \"1024*768 (Grafik: optimal)\" 60,300 -> 2213 [-1]",
                               "CheckItem \"1152*864\" 60,360 -> 2214 [-1]",
                               "CheckItem \"1280*1024\" 60,420 -> 2215 [-1]", Back(22)}));
    EXPECT_EQ(Screen(223), (std::vector<std::string>{
                               "Title \"Farbtiefe\" 60,60", "CheckItem \"16 Bit\" 60,180 -> 2231 [1]",
                               "CheckItem \"24 Bit\" 60,240 -> 2232 [-1]",
                               "CheckItem \"32 Bit (Grafik: optimal)\" 60,300 -> 2233 [-1]", Back(22)}));
    EXPECT_EQ(Screen(222),
              (std::vector<std::string>{"Title \"Effekte\" 60,60", "CheckItem \"Rauch\" 60,180 -> 2221 [1]",
                                        "CheckItem \"Reifen/Fu\xDFspuren \" 60,240 -> 2222 [-1]",
                                        "CheckItem \"Tr\xFCmmer/Blut\" 60,300 -> 2223 [1]",
                                        "CheckItem \"Schatten\" 60,360 -> 2224 [1]", Back(22)}));
    EXPECT_EQ(Screen(23),
              (std::vector<std::string>{"Title \"Sound\" 60,60", "CheckItem \"Sprache\" 60,180 -> 231 [-1]",
                                        "CheckItem \"Effekte\" 60,240 -> 232 [1]", Back(2)}));
}

TEST_F(MenuScreens, PlayOptionActionsAndSwitches) {
    game::Settings& s = game.Settings;
    s.Maus = 6;
    s.GameSpeed = 15.0f;
    s.Scroll = 4;
    EXPECT_EQ(Act(211), 21);
    EXPECT_EQ(Act(211), 21);
    EXPECT_EQ(s.Maus, 5);
    EXPECT_EQ(Act(212), 21);
    EXPECT_EQ(s.Maus, 6);
    Act(214);
    Act(214);
    EXPECT_EQ(s.GameSpeed, 16.0f);
    Act(213);
    EXPECT_EQ(s.GameSpeed, 15.0f);
    Act(216);
    Act(216);
    EXPECT_EQ(s.Scroll, 8);
    Act(215);
    EXPECT_EQ(s.Scroll, 4);

    struct Switch {
        int32_t state;
        int32_t game::Settings::*value;
        int32_t back;
    };
    for (const Switch& c :
         {Switch{2221, &game::Settings::Effekt_Rauch, 222}, Switch{2222, &game::Settings::Effekt_Spuren, 222},
          Switch{2223, &game::Settings::Effekt_Blut, 222},
          Switch{2224, &game::Settings::Effekt_Schatten, 222},
          Switch{231, &game::Settings::Effekt_Sprache, 23}, Switch{232, &game::Settings::Effekt_Sound, 23}}) {
        const game::Settings before = s;
        EXPECT_EQ(Act(c.state), c.back);
        EXPECT_EQ(s.*c.value, -(before.*c.value)) << c.state;
        game::Settings others = s;
        others.*c.value = before.*c.value;
        EXPECT_EQ(others, before) << c.state << " changes its own switch only";
    }
}

TEST_F(MenuScreens, StartingWithoutAMapStartsNothing) {
    game.World->LocalPlayer = 3;
    game.Settings.SpielKarte = 1;
    maps = game::MapLists{};  // an empty skirmish folder
    EXPECT_EQ(Act(113), 11);
    game.Settings.MissionsKarte = 1;
    EXPECT_EQ(Act(123), 12);
    // A map in the list whose file has gone.
    maps.MapNames[1] = "Geloescht";
    maps.SkirmishMapCount = 1;
    EXPECT_EQ(Act(113), 11);
    EXPECT_EQ(game.World->LocalPlayer, 3) << "nothing has changed";
    EXPECT_TRUE(startup_test::TraceLines(folder).empty());
}

TEST_F(MenuScreens, InMultiplayerModeStartingHostsTheMap) {
    game.MenuChoices.MultiplayerMode = 1;
    EXPECT_EQ(Act(113), 1130);
    EXPECT_TRUE(startup_test::TraceLines(folder).empty());
}

// The maps of the installation image.
class MenuGameStart : public ::testing::Test {
  protected:
    void SetUp() override {
        startup_test::TraceInto(folder);
        game.MapLists = game::ListMaps();
        ASSERT_GE(game.MapLists.SkirmishMapCount, 2);
        ASSERT_GE(game.MapLists.MissionMapLast, 102);
        // Escape in the game's first frame, released in the second, leaves the game loop.
        rec.Input =
            rt::Input(rt::InputScript({{.byGameFrame = true, .at = 1, .event = {.code = 1, .down = true}},
                                       {.byGameFrame = true, .at = 2, .event = {.code = 1, .down = false}}}));
    }
    startup_test::ProgramFolder folder{true};
    startup_test::RecordingGame rec;
    game::Game& game = rec.Game;
};

TEST_F(MenuGameStart, TheChosenSkirmishMapStartsAsPlayerOneAndReturnsToThePauseScreen) {
    game.Settings.SpielKarte = 2;
    game.World->LocalPlayer = 3;
    game.InputState.TextEntry.TextInputActive = 1;
    game.FrontEnd.MenuState = 113;
    RunMenuHandlers(game);
    EXPECT_EQ(game.World->LocalPlayer, 1);
    EXPECT_EQ(game.World->MissionFlag, 0);
    EXPECT_EQ(game.World->MapIndex, 2);
    EXPECT_EQ(game.FrontEnd.MenuState, kPauseMenu);
    EXPECT_EQ(game.InputState.TextEntry.TextInputActive, 0);
    const std::vector<std::string> trace = startup_test::TraceLines(folder);
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_TRUE(trace[0].starts_with("game\tSofortkampf/" + game.MapLists.MapNames[2] + "\t")) << trace[0];
}

TEST_F(MenuGameStart, TheChosenMissionStartsAndAFinishedGameLeadsToTheSinglePlayerMenu) {
    game.Settings.MissionsKarte = 2;
    game.World->GameOver = 1;  // as the loop leaves it after the result text
    game.World->ResultFrames = 100;
    game.FrontEnd.MenuState = 123;
    RunMenuHandlers(game);
    EXPECT_EQ(game.World->MissionFlag, 1);
    EXPECT_EQ(game.World->MapIndex, 102);
    EXPECT_EQ(game.World->GameOver, 0);
    EXPECT_EQ(game.World->ResultFrames, 0);
    // The single-player menu comes before 123 in the order: it is built in the next frame.
    EXPECT_EQ(game.FrontEnd.MenuState, kSinglePlayerMenu);
    const std::vector<std::string> trace = startup_test::TraceLines(folder);
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_TRUE(trace[0].starts_with("game\tMission/" + game.MapLists.MapNames[102] + "\t")) << trace[0];
}

}  // namespace
}  // namespace shell
