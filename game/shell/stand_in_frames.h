// Stands in for the menu loop until the menus exist: frame by frame it shows the finished loading screen.
#pragma once

#include "game/game.h"

namespace shell {

// Runs frames at the frame rate start-up set; Escape quits as the menu's "Beenden" does. Never returns.
[[noreturn]] void RunStandInFrames(game::Game& game);

}  // namespace shell
