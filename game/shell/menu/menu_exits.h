// The two ways the menus end the program: quitting, and the restart that a new resolution or colour depth
// needs.
#pragma once

#include <cstdint>

#include "game/state/game.h"

namespace shell {

// "Beenden": Sprung 0, the configuration saved, the program ended.
[[noreturn]] void QuitProgram(game::Game& game);

// The new Auf and Farbtiefe take effect in a new instance: the configuration is saved with Sprung 1, the
// screen closed, the program file started again without waiting, and this instance ended.
[[noreturn]] void RestartForDisplayChange(game::Game& game, int32_t auf, int32_t farbtiefe);

}  // namespace shell
