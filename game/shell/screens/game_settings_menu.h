// The settings of a new game: the skirmish maps' start hour, day and night, difficulty, storms and
// technologies, and the missions' difficulty and storms (the other settings apply to missions as well).
#pragma once

#include <cstdint>

#include "game/state/game.h"

namespace shell {

// 114 and 124
void GameSettingsScreen(game::Game& game, int32_t state);
// The screen's state times 10 plus 1 and 2 the start hour, 3 day and night, 4 and 5 the difficulty, 7 and 8
// the storms, 9 the technologies; back to the screen.
void ChangeGameSetting(game::Game& game, int32_t state);

}  // namespace shell
