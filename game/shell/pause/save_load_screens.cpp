#include "game/shell/pause/save_load_screens.h"

#include "game/shell/menu/menu_screen_parts.h"
#include "game/shell/pause/pause_states.h"
#include "game/shell/pause/save_list.h"

namespace shell {
namespace {

struct ListScreenLayout {
    std::string_view Title;
    std::string_view ActionCaption;  // the small button beside the name
    int32_t ActionX;
};

constexpr ListScreenLayout kSaveLayout{"Speichern", "Speichern", 660};
constexpr ListScreenLayout kLoadLayout{"Laden", "Laden", 780};

int32_t ScreenOf(int32_t action) {
    return action / 10;
}

// Where "Zurück" and "Löschen" lead: the load screen of the single-player menu returns there.
struct ListScreenExits {
    int32_t Back;
    int32_t Delete;
};

ListScreenExits ExitsOf(const game::Game& game, int32_t screen) {
    if (screen == kSaveScreen) return {kPauseMenu, kDeleteFromSave};
    if (game.MenuChoices.LoadFromMainMenu == 0) return {kPauseMenu, kDeleteFromLoad};
    return {kSinglePlayerMenu, kDeleteFromSinglePlayer};
}

void ReturnTo(game::Game& game, int32_t screen) {
    game.FrontEnd.MenuState = screen;
}

}  // namespace

void SaveListScreen(game::Game& game, int32_t state) {
    // The single-player menu's load screen is the load screen, with its own exits.
    const int32_t screen = state == kLoadFromSinglePlayer ? kLoadScreen : state;
    const ListScreenLayout& layout = screen == kSaveScreen ? kSaveLayout : kLoadLayout;
    const ListScreenExits exits = ExitsOf(game, screen);
    const int32_t actions = screen * 10;
    PauseMenuState& pause = game.Pause;
    ListSaveGames(pause.SaveFiles);

    MenuItemList& items = BeginScreen(game, layout.Title);
    for (int32_t line = kFirstListLine; line <= kListLines; ++line)
        AddMenuItem(items, MenuItemKind::ListLine, SaveListLine(pause.SaveFiles, pause.SaveListOffset, line),
                    60, 120 + 60 * line, actions + line, kNoParam);
    AddMenuItem(items, MenuItemKind::TextField, game.Settings.savename, 60, 540, actions + kEditName,
                kNoParam);
    AddSmallButton(items, layout.ActionCaption, layout.ActionX, 540, actions + kSaveOrLoad);
    AddSmallButton(items, "A", 840, 240, actions + kScrollListUp);
    AddSmallButton(items, "V", 840, 360, actions + kScrollListDown);
    AddBackButton(items, exits.Back);
    AddButton(items, "L\xF6schen", 720, 660, exits.Delete);
}

void PickSaveLine(game::Game& game, int32_t state) {
    const PauseMenuState& pause = game.Pause;
    game.Settings.savename.assign(SaveListLine(pause.SaveFiles, pause.SaveListOffset, state % 10));
    ReturnTo(game, ScreenOf(state));
    SaveListScreen(game, ScreenOf(state));
}

void ScrollSaveListUp(game::Game& game, int32_t state) {
    int32_t& offset = game.Pause.SaveListOffset;
    if (offset > 0) offset -= 1;
    ReturnTo(game, ScreenOf(state));
}

void ScrollSaveListDown(game::Game& game, int32_t state) {
    PauseMenuState& pause = game.Pause;
    const auto count = static_cast<int64_t>(pause.SaveFiles.size());
    if (pause.SaveListOffset < count - kListLines) pause.SaveListOffset += 1;
    ReturnTo(game, ScreenOf(state));
}

void EditSaveName(game::Game& game, int32_t state) {
    BeginTextInput(game.InputState.TextEntry, game.Settings.savename);
    ReturnTo(game, ScreenOf(state));
}

}  // namespace shell
