// The status line in the top bar: the time of day, the local player's energy and money, and the frames
// per second, each number in a field of fixed width.
#pragma once

#include "game/session/session.h"

namespace play {

void DrawStatusLine(game::Session& game);

}  // namespace play
