// The game loop: one loop head and one frame body per frame, until the player leaves the game, the game
// ends, or a peer pauses it. The map loader falls into it; the menu calls it to resume a game.
#pragma once

#include "game/session/session.h"

namespace play {

// Runs frames until an exit and returns then, with the world as the last frame left it. Every return ends
// any keyboard text entry. GameOver is 1 when the game has ended.
void GameLoopHead(game::Session& game);

}  // namespace play
