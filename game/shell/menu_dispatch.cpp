#include "game/shell/menu_dispatch.h"

#include "game/shell/game_settings_menu.h"
#include "game/shell/game_start.h"
#include "game/shell/main_menu.h"
#include "game/shell/options_menu.h"
#include "game/shell/single_player_menu.h"

namespace shell {
namespace {

// clang-format off
constexpr MenuHandlerEntry kDispatchOrder[] = {
    // The main menu
    {0, MainMenuScreen},
    // Single player, the skirmish list and the settings screens
    {1, SinglePlayerScreen},
    {11, MapListScreen},
    {115, ChooseMap},
    {116, ChooseMap},
    {117, ChooseMap},
    {114, GameSettingsScreen},
    {1141, ChangeGameSetting},
    {1142, ChangeGameSetting},
    {1143, ChangeGameSetting},
    {1144, ChangeGameSetting},
    {1145, ChangeGameSetting},
    {1147, ChangeGameSetting},
    {1148, ChangeGameSetting},
    {1149, ChangeGameSetting},
    {124, GameSettingsScreen},
    {1244, ChangeGameSetting},
    {1245, ChangeGameSetting},
    {1247, ChangeGameSetting},
    {1248, ChangeGameSetting},
    {111, ScrollMapList},
    {112, ScrollMapList},
    {113, StartSkirmishGame},
    // The host's start
    {1130, nullptr},
    {1131, nullptr},
    {11311, nullptr},
    // The mission list
    {12, MapListScreen},
    {125, ChooseMap},
    {126, ChooseMap},
    {127, ChooseMap},
    {123, StartMissionGame},
    {121, ScrollMapList},
    {122, ScrollMapList},
    // Deleting a save from the single-player load screen
    {131, nullptr},
    {1311, nullptr},
    // Multiplayer
    {6, nullptr},
    {61, nullptr},
    {62, nullptr},
    {621, nullptr},
    {622, nullptr},
    {6220, nullptr},
    {6221, nullptr},
    {62211, nullptr},
    // Options
    {2, OptionsScreen},
    {21, PlayOptionsScreen},
    {211, ChangePlayOption},
    {212, ChangePlayOption},
    {213, ChangePlayOption},
    {214, ChangePlayOption},
    {215, ChangePlayOption},
    {216, ChangePlayOption},
    {22, GraphicsScreen},
    {221, ResolutionScreen},
    {2211, ChangeDisplay},
    {2212, ChangeDisplay},
    {2213, ChangeDisplay},
    {2214, ChangeDisplay},
    {2215, ChangeDisplay},
    {223, ColourDepthScreen},
    {2231, ChangeDisplay},
    {2232, ChangeDisplay},
    {2233, ChangeDisplay},
    {222, EffectsScreen},
    {2221, ToggleEffect},
    {2222, ToggleEffect},
    {2223, ToggleEffect},
    {2224, ToggleEffect},
    {23, SoundScreen},
    {231, ToggleEffect},
    {232, ToggleEffect},
    // The player's name, quitting
    {3, EditPlayerName},
    {4, QuitQuestionScreen},
    {41, QuitGame},
    // Pause, save, load and statistics
    {5, nullptr},
    {51, nullptr},
    {52, nullptr},
    {521, nullptr},
    {522, nullptr},
    {523, nullptr},
    {524, nullptr},
    {525, nullptr},
    {526, nullptr},
    {527, nullptr},
    {528, nullptr},
    {529, nullptr},
    {5291, nullptr},
    {530, nullptr},
    {5301, nullptr},
    {53, nullptr, 13},
    {531, nullptr},
    {532, nullptr},
    {533, nullptr},
    {534, nullptr},
    {535, nullptr},
    {536, nullptr},
    {537, nullptr},
    {538, nullptr},
    {539, nullptr},
    {540, nullptr},
    {5401, nullptr},
    {54, nullptr},
    {56, nullptr},
    {561, nullptr},
    {563, nullptr},
    {562, nullptr},
    {5621, nullptr},
    {5622, nullptr},
    {5623, nullptr},
    {5624, nullptr},
    {5625, nullptr},
    {5626, nullptr},
    {5627, nullptr},
    {5628, nullptr},
    {5629, nullptr},
};
// clang-format on

}  // namespace

std::span<const MenuHandlerEntry> MenuDispatchOrder() {
    return kDispatchOrder;
}

void RunMenuHandlers(game::Game& game, std::span<const MenuHandlerEntry> order) {
    for (const MenuHandlerEntry& entry : order) {
        const int32_t state = game.FrontEnd.MenuState;
        if (entry.Handler && (state == entry.State || state == entry.AlsoState)) entry.Handler(game, state);
    }
}

}  // namespace shell
