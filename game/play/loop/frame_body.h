// The body of a game frame: its 19 phases in their fixed order.
#pragma once

#include "game/session/session.h"

namespace play {

// False when the frame ended the game loop: Escape in phase 1, the end of the game in phase 14, a peer's
// pause in phase 15.
bool RunFrameBody(game::Session& game);

// Phase 8: on a screen 1280 pixels wide, picture 9012 stretched over the 64 rows below the 4:3 layout.
void DrawWideScreenBar(game::Session& game);

}  // namespace play
