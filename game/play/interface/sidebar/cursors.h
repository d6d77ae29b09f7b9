// The cursors over everything else: the building being placed at the cell under the cursor, green where it
// can stand and red where not, and the mouse cursor in the colour of the object under it with its name.
#pragma once

#include "game/session/session.h"

namespace play {

// While a building is being placed and the cursor is over the map view.
void DrawBuildCursor(game::Session& game);
// The arrow over the player-colour cursor, and the name of the object under it.
void DrawMouseCursor(game::Session& game);

}  // namespace play
