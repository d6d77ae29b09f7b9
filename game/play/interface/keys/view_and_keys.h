// The last steps of a frame, after the interface: scrolling, the Delete key, the control groups, the chat
// line, the debug overlay and the camera limits. While the chat is open the first three are off.
#pragma once

#include "game/session/session.h"

namespace play {

void RunViewAndKeySteps(game::Session& game);

}  // namespace play
