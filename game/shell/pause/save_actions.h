// Saving from the save screen: the small "Speichern" asks first when a save of that name is listed
// (529), and the notice saves the running game once per visit (5291).
#pragma once

#include <cstdint>

#include "game/state/game.h"

namespace shell {

// 529: the question " überschreiben?" in every frame while the name is listed, else on to the notice.
void RequestSave(game::Game& game, int32_t state);
// 5291: in its first frame the save, then for a save that succeeded the message to the peers and the
// ticker lines, and the notice; a save that failed says so in a box and returns to the save screen.
void SavedNotice(game::Game& game, int32_t state);

}  // namespace shell
