#include "game/shell/menu_dispatch.h"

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
