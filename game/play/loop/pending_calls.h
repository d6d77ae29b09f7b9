// The game loop's calls into the parts of the game that are not built yet. Each does nothing so far.
#pragma once

#include <cstdint>

namespace game {
struct Session;
}

namespace play {

// Loop head: one computer-player tick for player kiPlayer.
void KiPlayerTick(game::Session& game, int32_t kiPlayer);

}  // namespace play
