// The pause screen and the screens it leads to without files: their items, "Weiter" and the way back from
// the game, the abandon question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/pause/pause_states.h"
#include "game/testing/pause_test_game.h"

namespace shell::testing {
namespace {

using K = MenuItemKind;

constexpr const char* kBack =
    "Zur\xFC"
    "ck";

struct ScreenCase {
    const char* Name;
    int32_t State;
    int32_t MultiplayerMode;
    std::vector<Item> Expected;
};

class PauseMenu : public PauseTestGame {};

TEST_F(PauseMenu, FixedScreensShowTheirItemsInListOrder) {
    const std::vector<ScreenCase> cases = {
        {"pause",
         kPauseMenu,
         0,
         {{K::Title, "Pause", 60, 60},
          {K::Button, "Weiter", 60, 180, 51},
          {K::Button, "Speichern", 60, 240, 52},
          {K::Button, "Laden", 60, 300, 53},
          {K::Button, "Statistik", 60, 420, 56},
          {K::Button, "Beenden", 60, 660, 54}}},
        {"pause of a networked game",
         kPauseMenu,
         1,
         {{K::Title, "Pause", 60, 60},
          {K::Button, "Weiter", 60, 180, 51},
          {K::Button, "Speichern", 60, 240, 52},
          {K::Button, "Statistik", 60, 420, 56},
          {K::Button, "Beenden", 60, 660, 54}}},
        {"abandon question",
         kAbandonQuestion,
         0,
         {{K::Title, "Hinweis", 60, 60},
          {K::Label, "Laufendes Spiel", 60, 180},
          {K::Label, "wiklich abbrechen ?", 60, 240},
          {K::Button, "Ja", 60, 360, 0},
          {K::Button, "Nein", 60, 420, 5}}},
        {"statistics",
         kStatisticsMenu,
         0,
         {{K::Title, "Statistik", 60, 60},
          {K::Button, "Tabelle", 60, 180, 561},
          {K::Button, "Diagramme", 60, 240, 563},
          {K::Button, kBack, 60, 660, 5}}},
        {"table", kStatisticsTable, 0, {{K::Title, "Tabelle", 60, 60}, {K::Button, kBack, 60, 660, 56}}},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.Name);
        game.MenuChoices.MultiplayerMode = c.MultiplayerMode;
        Handle(c.State);
        EXPECT_EQ(game.FrontEnd.MenuState, c.State) << "a screen stays current";
        EXPECT_EQ(Items(), c.Expected);
    }
}

TEST_F(PauseMenu, ThePauseScreenSendsTheLoadScreenBackToIt) {
    game.MenuChoices.LoadFromMainMenu = 1;
    Handle(kPauseMenu);
    EXPECT_EQ(game.MenuChoices.LoadFromMainMenu, 0);
}

TEST_F(PauseMenu, WeiterRunsTheGameUntilEscapeAndComesBackToThePauseScreen) {
    // An open chat line would keep the game from seeing Escape: only the menu's text entry runs.
    game.InputState.TextEntry.TextInputActive = 1;
    game.Menu.HoverTarget = 51;
    ScriptEscape();
    const int32_t flips = rt::harness::FlipsDone();

    Handle(kResumeGame);
    EXPECT_GT(rt::harness::FlipsDone(), flips) << "the game ran frames";
    EXPECT_EQ(game.FrontEnd.MenuState, kPauseMenu);
    EXPECT_EQ(game.InputState.TextEntry.TextInputActive, 0) << "no text entry runs on in the menu";
    EXPECT_EQ(game.Menu.HoverTarget, kNoTarget);
}

}  // namespace
}  // namespace shell::testing
