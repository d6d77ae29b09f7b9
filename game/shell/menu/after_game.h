// Where the menu goes when the game loop returns to a handler that called into it (a new map, a mission,
// a resumed or loaded game): the pause screen, or the single-player menu once the game has ended.
#pragma once

#include "game/state/game.h"

namespace shell {

// The pause screen, or the single-player menu with GameOver and ResultFrames reset when the game ended.
void ApplyAfterGameRule(game::Game& game);
// For a game resumed by a peer: the screen changes only when the game has ended.
void ApplyFinishedGameRule(game::Game& game);

}  // namespace shell
