// The first run's picture generators, Kornmaler and Schattwerk, started from the installation folder.
#pragma once

#include "game/state/game.h"

namespace shell {

// Shows the notice, reads InstallFolder from "Installationsort.ini" (created empty when missing), runs the
// two generators hidden, one after the other, and sets Texturen_machen to 0 in memory. A generator that
// cannot be started is skipped without a message.
void RunPictureGenerators(game::Game& game);

}  // namespace shell
