// The head of every game frame: time moves on, the shadows follow the hour, statistics are sampled and the
// computer players take their turn.
#pragma once

#include "game/session/session.h"

namespace play {

inline constexpr int32_t kDaySeconds = 86400;

// In this order: the frame timer, the fog phase, GameStarted, the day clock (back to 0 at 86400 or more) and
// the game time by GameSpeed, the hour with the shadows of each new hour from 5 to 18 (with shadows and day
// and night on), the statistics sample, and on one frame in 21 a tick for every computer player.
void RunLoopHead(game::Session& game);

}  // namespace play
