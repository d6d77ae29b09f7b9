// The questions about the save savename$ (overwrite, delete): the title "Hinweis", then the name in double
// quotes and the question as a label at (60, 180).
#pragma once

#include <string_view>

#include "game/state/game.h"

namespace shell {

MenuItemList& BeginSaveNameQuestion(game::Game& game, std::string_view question);

}  // namespace shell
