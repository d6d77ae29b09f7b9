#include "game/shell/screens/main_menu.h"

#include "game/shell/menu/menu_exits.h"
#include "game/shell/menu/menu_screen_parts.h"
#include "runtime/core/files.h"

namespace shell {
namespace {

constexpr const char* kMultiplayerStartFile = "SAVE\\_MehrspielerNWI.sav";

}  // namespace

void MainMenuScreen(game::Game& game, int32_t) {
    game.MenuChoices.MultiplayerMode = 0;
    if (rt::FileExists(kMultiplayerStartFile)) rt::DeleteFile(kMultiplayerStartFile);
    MenuItemList& items = BeginScreen(game, "ZORVAK");
    AddMenuItem(items, MenuItemKind::Label, "Name: ", 60, 180, kNoTarget, kNoParam);
    AddMenuItem(items, MenuItemKind::TextField, game.Settings.Spielername, 240, 180, 3, kNoParam);
    AddButton(items, "Einzelspieler", 60, 300, 1);
    AddButton(items, "Mehrspieler", 60, 360, 6);
    AddButton(items, "Optionen", 60, 420, 2);
    AddButton(items, "Beenden", 60, 660, 4);
}

void EditPlayerName(game::Game& game, int32_t) {
    BeginTextInput(game.InputState.TextEntry, game.Settings.Spielername);
    game.FrontEnd.MenuState = kMainMenu;
}

void QuitQuestionScreen(game::Game& game, int32_t) {
    MenuItemList& items = BeginScreen(game, "Beenden");
    AddButton(items, "Ja", 60, 180, 41);
    AddButton(items, "Nein", 60, 240, kMainMenu);
}

void QuitGame(game::Game& game, int32_t) {
    QuitProgram(game);
}

}  // namespace shell
