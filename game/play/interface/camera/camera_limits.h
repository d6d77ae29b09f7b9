// The limits that keep the camera over the map, applied at the end of every frame and after a jump of the
// view by the radar.
#pragma once

#include "game/session/session.h"

namespace play {

// In this order: the left edge, the right edge, the top edge (which may come down to just below the top
// bar), the bottom edge. On a map narrower or lower than the view the later limit wins, so the map's right
// or bottom edge stays at the view's.
void ApplyCameraLimits(game::Session& game);

}  // namespace play
