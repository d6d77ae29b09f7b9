// Hints for the local player in the message ticker: now and then, while no ticker line is on screen, what
// to build next and the map's task.
#pragma once

#include "game/session/session.h"

namespace play {

// With an empty ticker, one draw in 501 adds the hints whose condition holds and the task line.
void AddHints(game::Session& game);

}  // namespace play
