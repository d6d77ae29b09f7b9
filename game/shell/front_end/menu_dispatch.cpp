#include "game/shell/front_end/menu_dispatch.h"

#include "game/shell/lobby/client_lobby.h"
#include "game/shell/lobby/host_lobby.h"
#include "game/shell/lobby/multiplayer_menu.h"
#include "game/shell/pause/delete_save.h"
#include "game/shell/pause/load_action.h"
#include "game/shell/pause/pause_menu.h"
#include "game/shell/pause/save_actions.h"
#include "game/shell/pause/save_load_screens.h"
#include "game/shell/pause/statistics_screens.h"
#include "game/shell/screens/game_settings_menu.h"
#include "game/shell/screens/game_start.h"
#include "game/shell/screens/main_menu.h"
#include "game/shell/screens/options_menu.h"
#include "game/shell/screens/single_player_menu.h"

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
    {1130, ServerStartScreen},
    {1131, HostLobbyScreen},
    {11311, HostStartsGame},
    // The mission list
    {12, MapListScreen},
    {125, ChooseMap},
    {126, ChooseMap},
    {127, ChooseMap},
    {123, StartMissionGame},
    {121, ScrollMapList},
    {122, ScrollMapList},
    // Deleting a save from the single-player load screen
    {131, DeleteQuestion},
    {1311, DeleteSave},
    // Multiplayer
    {6, MultiplayerMenuScreen},
    {61, HostChoice},
    {62, JoinScreen},
    {621, EditHostAddress},
    {622, ConnectToHost},
    {6220, ConnectingScreen},
    {6221, ClientLobbyScreen},
    {62211, ClientWaitsForStart},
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
    {5, PauseScreen},
    {51, ResumeGame},
    {52, SaveListScreen},
    {521, PickSaveLine},
    {522, PickSaveLine},
    {523, PickSaveLine},
    {524, PickSaveLine},
    {525, PickSaveLine},
    {526, ScrollSaveListUp},
    {527, ScrollSaveListDown},
    {528, EditSaveName},
    {529, RequestSave},
    {5291, SavedNotice},
    {530, DeleteQuestion},
    {5301, DeleteSave},
    {53, SaveListScreen, 13},
    {531, PickSaveLine},
    {532, PickSaveLine},
    {533, PickSaveLine},
    {534, PickSaveLine},
    {535, PickSaveLine},
    {536, ScrollSaveListUp},
    {537, ScrollSaveListDown},
    {538, EditSaveName},
    {539, LoadRequest},
    {540, DeleteQuestion},
    {5401, DeleteSave},
    {54, AbandonQuestion},
    {56, StatisticsMenu},
    {561, StatisticsTableScreen},
    {563, OpenDiagrams},
    {562, DiagramScreen},
    {5621, ToggleGraphCurve},
    {5622, ToggleGraphCurve},
    {5623, ToggleGraphCurve},
    {5624, ToggleGraphCurve},
    {5625, ToggleGraphCurve},
    {5626, ToggleGraphCurve},
    {5627, ToggleGraphCurve},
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
