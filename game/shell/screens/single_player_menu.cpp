#include "game/shell/screens/single_player_menu.h"

#include "game/shell/lobby/multiplayer_menu.h"
#include "game/shell/menu/menu_screen_parts.h"

namespace shell {
namespace {

constexpr int32_t kLinesShown = 3;

// The two lists differ in where their maps lie in MapNames and in what they remember. A list's actions
// are its state times 10 plus 1 "A", 2 "V", 3 "Starten", 4 the settings and 5 to 7 the lines.
struct MapList {
    std::string_view Title;
    std::string_view ChoiceCaption;
    int32_t FirstEntry;  // MapNames index of map 0
    int32_t Count;
    int32_t& Offset;
    int32_t& Choice;
};

MapList ListOf(game::Game& game, int32_t screen) {
    const game::MapLists& maps = game.MapLists;
    MenuChoices& choices = game.MenuChoices;
    if (screen == kSkirmishList)
        return {"Neues Spiel",           "Karte: ", 0, maps.SkirmishMapCount, choices.MapListOffset,
                game.Settings.SpielKarte};
    return {"Missionen",
            "Mission: ",
            100,
            maps.MissionMapLast - 100,
            choices.MissionListOffset,
            game.Settings.MissionsKarte};
}

}  // namespace

void SinglePlayerScreen(game::Game& game, int32_t) {
    MenuChoices& choices = game.MenuChoices;
    choices.LoadFromMainMenu = 1;
    CloseNetworkSession(game);
    MenuItemList& items = BeginScreen(game, choices.MultiplayerMode == 1 ? "Mehrspieler" : "Einzelspieler");
    AddButton(items, "Neues Spiel", 60, 180, kSkirmishList);
    if (choices.MultiplayerMode == 0) AddButton(items, "Missionen", 60, 240, kMissionList);
    AddButton(items, "Spiel laden", 60, 300, 13);
    AddBackButton(items, kMainMenu);
}

void MapListScreen(game::Game& game, int32_t state) {
    const MapList list = ListOf(game, state);
    MenuItemList& items = BeginScreen(game, list.Title);
    for (int32_t line = 1; line <= kLinesShown; ++line)
        AddMenuItem(items, MenuItemKind::ListLine,
                    MapName(game.MapLists, list.FirstEntry + list.Offset + line), 60, 120 + 60 * line,
                    state * 10 + 4 + line, kNoParam);
    AddSmallButton(items, "A", 840, 180, state * 10 + 1);
    AddSmallButton(items, "V", 840, 300, state * 10 + 2);
    std::string& caption = game.Menu.Caption;
    caption.assign(list.ChoiceCaption);
    caption.append(MapName(game.MapLists, list.FirstEntry + list.Choice));
    AddLabel(items, caption, 60, 420);
    AddButton(items, "Spieleinstellungen", 60, 540, state * 10 + 4);
    AddButton(items, "Starten", 720, 660, state * 10 + 3);
    AddBackButton(items, kSinglePlayerMenu);
}

void ScrollMapList(game::Game& game, int32_t state) {
    const int32_t screen = state / 10;
    const MapList list = ListOf(game, screen);
    if (state % 10 == 1) {
        if (list.Offset > 0) list.Offset -= 1;
    } else if (list.Offset < list.Count - kLinesShown) {
        list.Offset += 1;
    }
    game.FrontEnd.MenuState = screen;
}

void ChooseMap(game::Game& game, int32_t state) {
    const int32_t screen = state / 10;
    const MapList list = ListOf(game, screen);
    const int32_t index = list.Offset + state % 10 - 4;
    if (!MapName(game.MapLists, list.FirstEntry + index).empty()) list.Choice = index;
    game.FrontEnd.MenuState = screen;
}

}  // namespace shell
