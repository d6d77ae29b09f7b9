// The box the player drags open to select units, drawn over the map view before the mouse phase.
#pragma once

#include "game/session/session.h"

namespace play {

// The one-pixel picture stretched between the drag's corners with alpha 100; a negative size mirrors it,
// so it covers the box whichever way the drag went. Without a drag (or a drag without width or height) its
// size is 0 and nothing shows.
void DrawDragBox(game::Session& game);

}  // namespace play
