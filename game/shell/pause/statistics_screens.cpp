#include "game/shell/pause/statistics_screens.h"

#include <array>

#include "game/shell/menu/menu_click.h"
#include "game/shell/menu/menu_screen_parts.h"
#include "game/shell/pause/pause_states.h"
#include "game/shell/pause/statistics_graphs.h"

namespace shell {
namespace {

struct GraphSwitch {
    std::string_view Caption;
    int32_t Y;
    int32_t FrontEnd::*Shown;  // 1 shown, -1 hidden
};

// In the order of their states from 5621 on.
constexpr std::array<GraphSwitch, 7> kGraphSwitches{{
    {"Sp 1", 180, &FrontEnd::GraphShowPlayer1},
    {"Sp 2", 240, &FrontEnd::GraphShowPlayer2},
    {"Sp 3", 300, &FrontEnd::GraphShowPlayer3},
    {"Sp 4", 360, &FrontEnd::GraphShowPlayer4},
    {"Einheiten", 480, &FrontEnd::GraphShowUnits},
    {"Objekte", 540, &FrontEnd::GraphShowBuildings},
    {"Geld", 600, &FrontEnd::GraphShowMoney},
}};

}  // namespace

void StatisticsMenu(game::Game& game, int32_t) {
    MenuItemList& items = BeginScreen(game, "Statistik");
    AddButton(items, "Tabelle", 60, 180, kStatisticsTable);
    AddButton(items, "Diagramme", 60, 240, kOpenDiagrams);
    AddBackButton(items, kPauseMenu);
}

void StatisticsTableScreen(game::Game& game, int32_t) {
    AddBackButton(BeginScreen(game, "Tabelle"), kStatisticsMenu);
}

void OpenDiagrams(game::Game& game, int32_t) {
    game.FrontEnd.MenuState = kDiagramScreen;
    DrawStatisticsGraphs(game);
}

void DiagramScreen(game::Game& game, int32_t) {
    MenuItemList& items = BeginScreen(game, "Diagramme");
    AddLabel(items, "Anzeigen:", 660, 60);
    for (size_t k = 0; k < kGraphSwitches.size(); ++k) {
        const GraphSwitch& graphSwitch = kGraphSwitches[k];
        AddCheckItem(items, graphSwitch.Caption, 660, graphSwitch.Y,
                     kFirstGraphSwitch + static_cast<int32_t>(k), game.FrontEnd.*graphSwitch.Shown);
    }
    AddSmallButton(items, "<", 240, 540, kGraphScrollLeft);
    AddSmallButton(items, ">", 300, 540, kGraphScrollRight);
    AddBackButton(items, kStatisticsMenu);
}

void ToggleGraphCurve(game::Game& game, int32_t state) {
    int32_t& shown = game.FrontEnd.*kGraphSwitches[static_cast<size_t>(state - kFirstGraphSwitch)].Shown;
    shown = -shown;
    DrawStatisticsGraphs(game);
    game.FrontEnd.MenuState = kDiagramScreen;
}

}  // namespace shell
