// The keys that command the selection while the chat is closed: Delete, and the digits of the control
// groups with Ctrl, Shift and Alt.
#pragma once

#include "game/session/session.h"

namespace play {

// Delete released: the selection leaves the world as in a sale, without money.
void HandleDeleteKey(game::Session& game);
// Each digit 1 to 9 released acts on its group by the modifier keys held (the left ones).
void HandleGroupKeys(game::Session& game);

}  // namespace play
