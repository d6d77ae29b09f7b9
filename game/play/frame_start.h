// Phase 1 of the frame body: the zoom scale, the order markers cleared, the spin angle, the keyboard read
// once, and the keys of the frame start.
#pragma once

#include "game/game.h"

namespace play {

inline constexpr int32_t kMinGameSpeed = 1;
inline constexpr int32_t kMaxGameSpeed = 16;

// While the chat line is typed no key is handled here. Otherwise Escape released leaves the game: the path
// grids are reset, text entry ends, and "PAUSE" goes to the peers once the send buffer is free; the result
// is then false. Page Up and Page Down released change GameSpeed by 1 within 1 to 16.
bool StartFrame(game::Game& game);

}  // namespace play
