// Scrolling the view by the screen edges and the arrow keys.
#pragma once

#include "game/session/session.h"

namespace play {

// Each edge or arrow moves the camera on its own, Scroll x 8 world pixels a frame, so two of them scroll
// diagonally and opposite ones cancel.
void ScrollCamera(game::Session& game);

}  // namespace play
