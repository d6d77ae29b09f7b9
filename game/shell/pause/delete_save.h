// Deleting the save named savename$ from the save screen (530), the load screen (540) or the load screen
// of the single-player menu (131): the question " löschen?", then the deletion, and back to that screen.
#pragma once

#include <cstdint>

#include "game/state/game.h"

namespace shell {

// 530, 540 and 131.
void DeleteQuestion(game::Game& game, int32_t state);
// 5301, 5401 and 1311: a save that does not exist is no failure.
void DeleteSave(game::Game& game, int32_t state);

}  // namespace shell
