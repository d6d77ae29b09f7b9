#include "game/shell/menu/menu_exits.h"

#include "game/assets/end_program.h"
#include "game/shell/config/configuration.h"
#include "runtime/core/process.h"

namespace shell {

void QuitProgram(game::Game& game) {
    game.Settings.Sprung = 0;
    SaveConfiguration(game.Settings);
    EndProgram(game);
}

void RestartForDisplayChange(game::Game& game, int32_t auf, int32_t farbtiefe) {
    game.Settings.Auf = auf;
    game.Settings.Farbtiefe = farbtiefe;
    game.Settings.Sprung = 1;
    SaveConfiguration(game.Settings);
    if (game.Screen) game.Screen->Close();
    rt::RestartSelf();
    EndProgram(game);
}

}  // namespace shell
