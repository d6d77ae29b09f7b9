// The menu's click: the first frame of a press fires, a held button fires again after 16 frames and then
// every third frame. A firing selects the state of the item the cursor was on in the previous frame.
#pragma once

#include <cstdint>

#include "game/state/game.h"

namespace shell {

// The diagram screen's scroll buttons act while held, not as clicks.
inline constexpr int32_t kGraphScrollLeft = 5628;
inline constexpr int32_t kGraphScrollRight = 5629;

// Counts the frames the left button is held; true in the frames the click fires.
bool MenuClickFires(int32_t& clickRepeatCounter, bool leftButtonDown);

// The click step of a menu frame; nothing while text entry runs.
void HandleMenuClick(game::Game& game);

}  // namespace shell
