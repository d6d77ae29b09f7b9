// The pause screen, where every return from the game loop lands unless the game has ended: "Weiter", and
// "Beenden" with its question; the other buttons lead to the save, load and statistics screens.
#pragma once

#include <cstdint>

#include "game/state/game.h"

namespace shell {

// 5: also tells the load screen that it returns here.
void PauseScreen(game::Game& game, int32_t state);
// 51: the game runs inside this handler, then the after-game rule picks the screen.
void ResumeGame(game::Game& game, int32_t state);
// 54: "Ja" leaves for the main menu with the world as it is.
void AbandonQuestion(game::Game& game, int32_t state);

}  // namespace shell
