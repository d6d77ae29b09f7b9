// The game's start-up, from the program folder to the frame rate of the menus: the layers, the
// configuration, the first run's picture generators, the screen, every picture, sound and table behind the
// loading screen, the first values of the front end, and the intro's pictures with the music. Every exit from
// here on goes through EndProgram.
#pragma once

#include "game/shell/startup/layers.h"
#include "game/state/game.h"

namespace shell {

void StartUp(game::Game& game, const LayerSetup& layers);

}  // namespace shell
