// The menu framework's frame: the click and its repeat, the dispatch order, the after-game rule, the text
// entry's copy into the edited setting, the cursor, the sounds, the screenshot and the order of drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/assets/menu_sounds.h"
#include "game/assets/screenshot.h"
#include "game/input/keys.h"
#include "game/shell/front_end/front_end_loop.h"
#include "game/shell/front_end/menu_dispatch.h"
#include "game/shell/menu/after_game.h"
#include "game/shell/menu/menu_click.h"
#include "game/shell/widgets/menu_cursor.h"
#include "game/testing/startup_support.h"
#include "runtime/core/numbers.h"
#include "runtime/core/paths.h"
#include "runtime/core/tests/temp_folder.h"

namespace shell {
namespace {

using Kind = MenuItemKind;

TEST(MenuClick, FiresOnTheFirstFrameThenAfterSixteenThenEveryThird) {
    int32_t counter = 0;
    std::vector<int32_t> fired;
    for (int32_t frame = 1; frame <= 31; ++frame)
        if (MenuClickFires(counter, true)) fired.push_back(frame);
    EXPECT_EQ(fired, (std::vector<int32_t>{1, 16, 19, 22, 25, 28, 31}));
    EXPECT_FALSE(MenuClickFires(counter, false));
    EXPECT_EQ(counter, 0);
    EXPECT_TRUE(MenuClickFires(counter, true)) << "a new press fires at once";
    EXPECT_FALSE(MenuClickFires(counter, true));
}

class MenuFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.FrontEnd.MenuReveal = kRevealAll;
        game.InputState.KeyMappings = game::CreateKeyMappings();
    }
    std::vector<std::string> Plays() const {
        std::vector<std::string> plays;
        for (const std::string& call : rec.Sound.Calls())
            if (call.starts_with("Play ") && call != "Play 5002") plays.push_back(call);
        return plays;
    }
    void Key(int32_t code, bool down) { game.Input->Apply({rt::InputEvent::Kind::Key, code, down}); }
    void Button(bool down) { game.Input->Apply({rt::InputEvent::Kind::Button, 0, down}); }
    void Move(int32_t dx, int32_t dy) { game.Input->Apply({rt::InputEvent::Kind::Mouse, 0, false, dx, dy}); }
    void Frame() { RunMenuFrame(game); }
    void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) Frame();
    }
    void AddItem(Kind kind, std::string_view text, int32_t x, int32_t y, int32_t target) {
        AddMenuItem(game.Menu.MenuItems, kind, text, x, y, target, kNoParam);
    }

    startup_test::RecordingGame rec;
    game::Game& game = rec.Game;
};

struct ClickCase {
    int32_t hoverTarget;
    Kind hoverKind;
    int32_t state;   // MenuState afterwards, from 7
    int32_t reveal;  // MenuReveal afterwards, from 1000
    bool clickSound;
};

TEST_F(MenuFrameTest, AFiringSelectsTheHoveredStateAndOnlyButtonsRestartTheReveal) {
    for (const ClickCase& c :
         {ClickCase{21, Kind::Button, 21, 0, true}, ClickCase{211, Kind::SmallButton, 211, kRevealAll, true},
          ClickCase{2221, Kind::CheckItem, 2221, kRevealAll, true},
          ClickCase{115, Kind::ListLine, 115, kRevealAll, true},
          ClickCase{3, Kind::TextField, 3, kRevealAll, true},
          ClickCase{kNoTarget, Kind::Button, 7, kRevealAll, false},
          ClickCase{kGraphScrollLeft, Kind::SmallButton, 7, kRevealAll, false},
          ClickCase{kGraphScrollRight, Kind::SmallButton, 7, kRevealAll, false}}) {
        SCOPED_TRACE(c.hoverTarget);
        game.FrontEnd.MenuState = 7;
        game.FrontEnd.MenuReveal = kRevealAll;
        game.Menu.HoverTarget = c.hoverTarget;
        game.Menu.HoverKind = c.hoverKind;
        game.Menu.ClickRepeatCounter = 0;
        game.InputState.Snapshot.LeftButton = true;
        rec.Sound.ClearCalls();
        HandleMenuClick(game);
        EXPECT_EQ(game.FrontEnd.MenuState, c.state);
        EXPECT_EQ(game.FrontEnd.MenuReveal, c.reveal);
        EXPECT_EQ(Plays(), c.clickSound ? std::vector<std::string>{"Play 3"} : std::vector<std::string>{});
    }
}

TEST_F(MenuFrameTest, NoClickWhileTextIsTyped) {
    game.Menu.HoverTarget = 21;
    game.InputState.Snapshot.LeftButton = true;
    game.InputState.TextEntry.TextInputActive = 1;
    HandleMenuClick(game);
    EXPECT_EQ(game.FrontEnd.MenuState, kMainMenu);
    EXPECT_EQ(game.Menu.ClickRepeatCounter, 0) << "the held count stands still";
    EXPECT_TRUE(Plays().empty());
}

// Handlers that note their state and move on.
std::vector<int32_t> ran;
void GoTo30(game::Game& g, int32_t state) {
    ran.push_back(state);
    g.FrontEnd.MenuState = 30;
}
void GoTo10(game::Game& g, int32_t state) {
    ran.push_back(state);
    g.FrontEnd.MenuState = 10;
}
void Note(game::Game&, int32_t state) {
    ran.push_back(state);
}
void GoTo13(game::Game& g, int32_t state) {
    ran.push_back(state);
    g.FrontEnd.MenuState = 13;
}

TEST_F(MenuFrameTest, ANewStateRunsInTheSameFrameOnlyWhenItsHandlerComesLater) {
    const MenuHandlerEntry order[] = {
        {10, GoTo30}, {20, Note}, {30, GoTo10}, {40, nullptr}, {53, GoTo13, 13}};
    struct Case {
        int32_t from;
        std::vector<int32_t> ran;
        int32_t after;
    };
    for (const Case& c : {Case{10, {10, 30}, 10}, Case{30, {30}, 10}, Case{20, {20}, 20}, Case{40, {}, 40},
                          Case{53, {53}, 13}, Case{13, {13}, 13}}) {
        SCOPED_TRACE(c.from);
        ran.clear();
        game.FrontEnd.MenuState = c.from;
        RunMenuHandlers(game, order);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(game.FrontEnd.MenuState, c.after);
    }
}

TEST(MenuDispatch, TheOrderOfTheStates) {
    const std::vector<int32_t> expected = {
        0,    1,    11,   115,  116,  117,  114,  1141, 1142,  1143, 1144, 1145, 1147, 1148, 1149, 124,  1244,
        1245, 1247, 1248, 111,  112,  113,  1130, 1131, 11311, 12,   125,  126,  127,  123,  121,  122,  131,
        1311, 6,    61,   62,   621,  622,  6220, 6221, 62211, 2,    21,   211,  212,  213,  214,  215,  216,
        22,   221,  2211, 2212, 2213, 2214, 2215, 223,  2231,  2232, 2233, 222,  2221, 2222, 2223, 2224, 23,
        231,  232,  3,    4,    41,   5,    51,   52,   521,   522,  523,  524,  525,  526,  527,  528,  529,
        5291, 530,  5301, 53,   531,  532,  533,  534,  535,   536,  537,  538,  539,  540,  5401, 54,   56,
        561,  563,  562,  5621, 5622, 5623, 5624, 5625, 5626,  5627, 5628, 5629};
    std::vector<int32_t> states;
    for (const MenuHandlerEntry& e : MenuDispatchOrder()) {
        states.push_back(e.State);
        EXPECT_EQ(e.AlsoState, e.State == 53 ? 13 : kNoState) << e.State;
    }
    EXPECT_EQ(states, expected);
}

TEST_F(MenuFrameTest, AfterTheGameThePauseScreenOrOnceItEndedTheSinglePlayerMenu) {
    struct Case {
        int32_t gameOver;
        int32_t state;
    };
    for (const Case& c : {Case{0, kPauseMenu}, Case{1, kSinglePlayerMenu}}) {
        SCOPED_TRACE(c.gameOver);
        game.FrontEnd.MenuState = 113;
        game.World->GameOver = c.gameOver;
        game.World->ResultFrames = 100;
        game.Menu.HoverTarget = 5;
        game::TextEntryState& entry = game.InputState.TextEntry;
        entry.TextInputActive = 1;  // the chat line was open when the loop returned
        entry.ChatOpen = 1;
        ApplyAfterGameRule(game);
        EXPECT_EQ(game.FrontEnd.MenuState, c.state);
        EXPECT_EQ(game.World->GameOver, 0);
        EXPECT_EQ(game.World->ResultFrames, c.gameOver == 1 ? 0 : 100);
        EXPECT_EQ(entry.TextInputActive, 0);
        EXPECT_EQ(entry.ChatOpen, 0);
        EXPECT_EQ(game.Menu.HoverTarget, kNoTarget);
    }
}

TEST_F(MenuFrameTest, APeersResumeChangesTheScreenOnlyForAFinishedGame) {
    game.FrontEnd.MenuState = 52;
    game.InputState.TextEntry.TextInputActive = 1;
    ApplyFinishedGameRule(game);
    EXPECT_EQ(game.FrontEnd.MenuState, 52);
    EXPECT_EQ(game.InputState.TextEntry.TextInputActive, 0);
    game.World->GameOver = 1;
    ApplyFinishedGameRule(game);
    EXPECT_EQ(game.FrontEnd.MenuState, kSinglePlayerMenu);
    EXPECT_EQ(game.World->GameOver, 0);
}

TEST(MenuCursor, MovesByTheMouseSpeedTruncatedAndStaysOnTheScreen) {
    struct Case {
        int32_t fromX, fromY, dx, dy, maus;
        int32_t x, y;
    };
    for (const Case& c :
         {Case{100, 100, 1, 2, 15, 101, 103}, Case{100, 100, -1, -3, 15, 99, 96},
          Case{100, 100, 7, 0, 5, 103, 100}, Case{100, 100, -7, 0, 5, 97, 100},
          Case{100, 100, 10, 10, 40, 140, 140}, Case{10, 10, -50, -50, 15, 0, 0},
          Case{1000, 700, 50, 70, 15, 1024, 768}, Case{0, 0, 1000000, -1000000, 40, 1024, 0}}) {
        MenuFrame menu;
        menu.MouseX = c.fromX;
        menu.MouseY = c.fromY;
        MoveMenuCursor(menu, c.dx, c.dy, c.maus, 1024, 768);
        EXPECT_EQ(menu.MouseX, c.x) << c.dx << " at " << c.maus;
        EXPECT_EQ(menu.MouseY, c.y) << c.dy << " at " << c.maus;
    }
}

TEST_F(MenuFrameTest, TypedTextGoesIntoTheSettingOfTheScreenAndEscapeWritesTheOldValueBack) {
    struct Case {
        int32_t state;
        std::string game::Settings::*setting;
    };
    for (const Case& c : {Case{0, &game::Settings::Spielername}, Case{62, &game::Settings::IP_Adresse},
                          Case{52, &game::Settings::savename}, Case{538, &game::Settings::savename}}) {
        SCOPED_TRACE(c.state);
        game.Settings = {};
        game.FrontEnd.MenuState = c.state;
        const std::string before = game.Settings.*c.setting;
        BeginTextInput(game.InputState.TextEntry, before);
        Key(30, true);  // "a" is typed when the key comes up
        Frame();
        Key(30, false);
        Frame();
        EXPECT_EQ(game.Settings.*c.setting, before + "a");
        Key(1, true);
        Frame();
        EXPECT_EQ(game.Settings.*c.setting, before + "a");
        Key(1, false);
        Frame();
        EXPECT_EQ(game.InputState.TextEntry.TextInputActive, 0);
        EXPECT_EQ(game.Settings.*c.setting, before);
    }
}

TEST_F(MenuFrameTest, ReturnKeepsTheTextAndTheEntryTakesSixteenCharactersAtMost) {
    game.Settings.Spielername = "Unbekannt";
    BeginTextInput(game.InputState.TextEntry, game.Settings.Spielername);
    for (int32_t i = 0; i < 10; ++i) {
        Key(48, true);  // "b"
        Frame();
        Key(48, false);
        Frame();
    }
    EXPECT_EQ(game.Settings.Spielername, "Unbekanntbbbbbbb");
    Key(28, true);
    Frame();
    Key(28, false);
    Frame();
    EXPECT_EQ(game.InputState.TextEntry.TextInputActive, 0);
    EXPECT_EQ(game.Settings.Spielername, "Unbekanntbbbbbbb");
}

TEST_F(MenuFrameTest, HoverSoundsWhenTheCursorReachesAnItemAndAClickActsOnTheItemOfTheFrameBefore) {
    game.FrontEnd.MenuState = 40;                  // a state without a handler keeps the items
    AddItem(Kind::Button, "Spiel", 60, 180, 901);  // states without handlers keep these items
    AddItem(Kind::Button, "Grafik", 60, 240, 902);
    Move(-5000, -5000);
    Frame();
    Move(60, 130);  // 90, 195 at mouse speed 15
    Frame();
    EXPECT_EQ(game.Menu.MouseX, 90);
    EXPECT_EQ(game.Menu.MouseY, 195);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"Play 2"}));
    Frame();
    EXPECT_EQ(Plays(), (std::vector<std::string>{"Play 2"})) << "staying on it is silent";
    // In the frame the cursor reaches "Grafik" the click still acts on "Spiel".
    Move(0, 40);
    Button(true);
    Frame();
    EXPECT_EQ(game.FrontEnd.MenuState, 901);
    // A button's click restarts the reveal, which types its first three letters in the same frame.
    EXPECT_EQ(Plays(), (std::vector<std::string>{"Play 2", "Play 3", "Play 2", "Play 1"}));
    EXPECT_EQ(game.FrontEnd.MenuReveal, 3);
}

TEST_F(MenuFrameTest, TheRevealTypesThreeLettersAFrameWithItsSound) {
    game.FrontEnd.MenuState = 40;
    game.FrontEnd.MenuReveal = 0;
    AddItem(Kind::Title, "Optionen", 60, 60, kNoTarget);  // 8 letters
    Frame();
    EXPECT_EQ(game.FrontEnd.MenuReveal, 3);
    Frame();
    EXPECT_EQ(game.FrontEnd.MenuReveal, 6);
    Frame();
    EXPECT_EQ(game.FrontEnd.MenuReveal, 9) << "overshoots";
    Frame();
    EXPECT_EQ(game.FrontEnd.MenuReveal, 9);
    EXPECT_EQ(Plays(), (std::vector<std::string>(3, "Play 1")));
    AddItem(Kind::TextField, "x", 240, 180, 3);  // the text grows to 9 letters
    Frame();
    EXPECT_EQ(game.FrontEnd.MenuReveal, kRevealAll);
    EXPECT_EQ(Plays().size(), 3u);
}

TEST_F(MenuFrameTest, StoppedMusicStartsAgain) {
    rt::testing::TempProgramFolder folder;
    folder.Write("WAV/HGM2.wav", "RIFF");
    ASSERT_TRUE(rec.Sound.Load(game::kMenuMusic, "WAV\\HGM2.wav"));
    Frame();
    Frame();
    EXPECT_EQ(rec.Sound.Starts(game::kMenuMusic), 1);
    rec.Sound.Finish(game::kMenuMusic);
    Frame();
    EXPECT_EQ(rec.Sound.Starts(game::kMenuMusic), 2);
}

TEST_F(MenuFrameTest, PrepareSetsTheMusicToFullVolumeInTheMiddle) {
    startup_test::ProgramFolder data(true);
    game.Sound->SetVolume(game::kMenuMusic, 20);
    game.Sound->SetBalance(game::kMenuMusic, -50);
    PrepareFrontEnd(game);
    EXPECT_EQ(game.Sound->Volume(game::kMenuMusic), 100);
    EXPECT_EQ(game.Sound->Balance(game::kMenuMusic), 0);
    EXPECT_EQ(game.MenuScene.SandGrains.Count(), 30u);
    EXPECT_EQ(game.MenuScene.Globe.MenuParticles.Count(), 37u * 19u);
    EXPECT_NE(rec.Screen.PictureImage(0), nullptr) << "the star";
}

size_t IndexOf(const std::vector<rt::ScreenCall>& calls, std::string_view op, size_t from = 0) {
    for (size_t i = from; i < calls.size(); ++i)
        if (calls[i].op == op) return i;
    return calls.size();
}

TEST_F(MenuFrameTest, AFrameShowsTheLastOneThenDrawsSceneItemsTickerAndCursorLast) {
    game.FrontEnd.MenuState = 40;
    game.FrontEnd.TickerText = "*** ZORVAK ***";
    AddItem(Kind::Title, "Z", 60, 60, kNoTarget);
    game.Menu.MouseX = 300;
    game.Menu.MouseY = 200;
    rec.Screen.ClearCalls();
    Frame();
    const std::vector<rt::ScreenCall>& calls = rec.Screen.Calls();
    const size_t flip = IndexOf(calls, "Flip");
    ASSERT_LT(flip, calls.size());
    EXPECT_EQ(calls[flip + 1].ToString(), "ClearScreen 0 0 0");
    EXPECT_LT(flip, IndexOf(calls, "Begin3DFrame"));
    const std::vector<rt::ScreenCall> texts = rec.Screen.CallsNamed("DrawText");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1].text, "Z");
    EXPECT_EQ(texts[2].text, "0*** ZORVAK ***") << "the ticker after the items";
    const std::vector<rt::ScreenCall> sprites = rec.Screen.CallsNamed("SetSprite3DSize");
    ASSERT_GE(sprites.size(), 2u);
    EXPECT_EQ(sprites[sprites.size() - 2].ToString(), "SetSprite3DSize 9001 32 32");
    EXPECT_EQ(sprites.back().ToString(), "SetSprite3DSize 9000 32 32");
    EXPECT_EQ(calls.back().op, "End3DFrame");
    EXPECT_EQ(game.Menu.WavePhase, 3);
}

TEST_F(MenuFrameTest, TheWavePhaseTurnsWithoutEnd) {
    Frames(119);
    EXPECT_EQ(game.Menu.WavePhase, 357);
    Frame();
    EXPECT_EQ(game.Menu.WavePhase, 0);
}

TEST_F(MenuFrameTest, F12WritesTheFrameTheNextFlipShowsAsABildFile) {
    rt::testing::TempProgramFolder folder;
    Key(game::kF12, true);
    Frame();
    EXPECT_TRUE(rec.Screen.CallsNamed("WriteScreenshot").empty()) << "written when the key comes up";
    Key(game::kF12, false);
    rec.Screen.ClearCalls();
    rt::SeedRandom(7);
    Frame();
    const std::vector<rt::ScreenCall>& calls = rec.Screen.Calls();
    const size_t shot = IndexOf(calls, "WriteScreenshot");
    ASSERT_LT(shot, calls.size());
    EXPECT_LT(shot, IndexOf(calls, "Flip"));
    const std::string& name = calls[shot].text;
    ASSERT_EQ(name.size(), 12u) << name;
    EXPECT_TRUE(name.starts_with("Bild") && name.ends_with(".bmp")) << name;
    const int number = std::stoi(name.substr(4, 4));
    EXPECT_GE(number, 1000);
    EXPECT_LE(number, 9999);
    rt::SeedRandom(7);
    EXPECT_EQ(name, game::ScreenshotName(rt::RandomRange(1000, 9999))) << "one draw of 1000 to 9999";

    const std::string bytes = folder.Read(name);
    ASSERT_EQ(bytes.size(), 2359350u);
    auto u32 = [&bytes](size_t at) {
        return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
               uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24;
    };
    auto u16 = [&bytes](size_t at) {
        return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8;
    };
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(u32(2), 2359350u);
    EXPECT_EQ(u32(6), 0u);
    EXPECT_EQ(u32(10), 54u);
    EXPECT_EQ(u32(14), 40u);
    EXPECT_EQ(u32(18), 1024u);
    EXPECT_EQ(u32(22), 768u);
    EXPECT_EQ(u16(26), 1u);
    EXPECT_EQ(u16(28), 24u);
    EXPECT_EQ(u32(30), 0u);
    EXPECT_EQ(u32(34), 2359296u);
    for (size_t at : {38u, 42u, 46u, 50u}) EXPECT_EQ(u32(at), 0u) << at;
}

}  // namespace
}  // namespace shell
