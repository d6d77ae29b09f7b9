// The main menu with the player's name, and the quit question.
#pragma once

#include <cstdint>

#include "game/state/game.h"

namespace shell {

// 0: also single player again, and no multiplayer start file left behind.
void MainMenuScreen(game::Game& game, int32_t state);
// 3: typing the player's name.
void EditPlayerName(game::Game& game, int32_t state);
// 4
void QuitQuestionScreen(game::Game& game, int32_t state);
// 41: "Ja"
[[noreturn]] void QuitGame(game::Game& game, int32_t state);

}  // namespace shell
