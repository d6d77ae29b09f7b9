#include "game/shell/menu_dispatch.h"

#include "game/shell/delete_save.h"
#include "game/shell/load_action.h"
#include "game/shell/pause_menu.h"
#include "game/shell/save_actions.h"
#include "game/shell/save_load_screens.h"
#include "game/shell/statistics_screens.h"

namespace shell {
namespace {

// clang-format off
constexpr MenuHandlerEntry kDispatchOrder[] = {
    // The main menu
    {0, nullptr},
    // Single player, the skirmish list and the settings screens
    {1, nullptr},
    {11, nullptr},
    {115, nullptr},
    {116, nullptr},
    {117, nullptr},
    {114, nullptr},
    {1141, nullptr},
    {1142, nullptr},
    {1143, nullptr},
    {1144, nullptr},
    {1145, nullptr},
    {1147, nullptr},
    {1148, nullptr},
    {1149, nullptr},
    {124, nullptr},
    {1244, nullptr},
    {1245, nullptr},
    {1247, nullptr},
    {1248, nullptr},
    {111, nullptr},
    {112, nullptr},
    {113, nullptr},
    // The host's start
    {1130, nullptr},
    {1131, nullptr},
    {11311, nullptr},
    // The mission list
    {12, nullptr},
    {125, nullptr},
    {126, nullptr},
    {127, nullptr},
    {123, nullptr},
    {121, nullptr},
    {122, nullptr},
    // Deleting a save from the single-player load screen
    {131, DeleteQuestion},
    {1311, DeleteSave},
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
    {2, nullptr},
    {21, nullptr},
    {211, nullptr},
    {212, nullptr},
    {213, nullptr},
    {214, nullptr},
    {215, nullptr},
    {216, nullptr},
    {22, nullptr},
    {221, nullptr},
    {2211, nullptr},
    {2212, nullptr},
    {2213, nullptr},
    {2214, nullptr},
    {2215, nullptr},
    {223, nullptr},
    {2231, nullptr},
    {2232, nullptr},
    {2233, nullptr},
    {222, nullptr},
    {2221, nullptr},
    {2222, nullptr},
    {2223, nullptr},
    {2224, nullptr},
    {23, nullptr},
    {231, nullptr},
    {232, nullptr},
    // The player's name, quitting
    {3, nullptr},
    {4, nullptr},
    {41, nullptr},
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

// The span views a constant table with static lifetime, so callers may keep it.
std::span<const MenuHandlerEntry> MenuDispatchOrder() {
    return kDispatchOrder;
}

void RunMenuHandlers(game::Game& game, std::span<const MenuHandlerEntry> order) {
    // A single forward walk always ends, even if two handlers keep switching to each other's
    // state. For example, 563 stands before 562, so a change from 563 to 562 is served in this
    // pass, while a change from 562 back to 561 waits for the next one.
    for (const MenuHandlerEntry& entry : order) {
        // Read anew for each entry, since the handler before may have changed it; reading it once
        // before the loop would delay every follow-up state to the next pass.
        const int32_t state = game.FrontEnd.MenuState;
        // The handler gets the actual state, not entry.State: SaveListScreen receives 13 or 53,
        // although one entry serves both. Entries with a null handler are passed over and leave
        // state and items as they are. MenuState must not be kNoState here, because that equals
        // the unused AlsoState of the other entries and would run their handlers one after
        // another.
        if (entry.Handler && (state == entry.State || state == entry.AlsoState)) entry.Handler(game, state);
    }
}

}  // namespace shell
