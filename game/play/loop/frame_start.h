// Phase 1 of the frame body: the zoom scale, the order markers cleared, the spin angle, the keyboard read
// once, and the keys of the frame start.
#pragma once

#include "game/session/session.h"

namespace play {

// While the chat line is typed no key is handled here. Otherwise Escape released leaves the game: the path
// grids are reset, text entry ends, and "PAUSE" goes to the peers once the send buffer is free; the result
// is then false. Page Up and Page Down released change GameSpeed by 1 within 1 to 16.
bool StartFrame(game::Session& game);

}  // namespace play
