// The game program with its menu opened on a running game: start-up, the skirmish map SpielKarte started
// as "Starten" starts it, then the menu frames as the after-game rule leads into them, traced for the tests
// (tests/startup/menu_trace.h).
#include <cstdint>
#include <memory>
#include <string>

#include "game/assets/end_program.h"
#include "game/play/loop/map_start.h"
#include "game/shell/front_end/front_end_loop.h"
#include "game/shell/menu/after_game.h"
#include "game/shell/startup/layers.h"
#include "game/shell/startup/startup.h"
#include "game/state/game.h"
#include "runtime/core/harness.h"
#include "tests/startup/menu_trace.h"

int main() {
    auto game = std::make_unique<game::Game>();
    shell::StartUp(*game, shell::SdlLayers());
    const int32_t map = game->Settings.SpielKarte;
    if (map < 1 || map > game->MapLists.SkirmishMapCount) game::EndProgram(*game, game::kExitFailed);
    game->World->LocalPlayer = 1;
    if (!play::StartNewGame(*game, game->MapLists.MapNames[static_cast<size_t>(map)]))
        game::EndProgram(*game, game::kExitFailed);
    shell::ApplyAfterGameRule(*game);
    shell::PrepareFrontEnd(*game);
    startup_e2e::ShownScreen shown;
    for (;;) {
        const int32_t flips = rt::harness::FlipsDone();
        shell::RunMenuFrame(*game);
        startup_e2e::TraceMenuFrame(*game, shown, flips);
    }
}
