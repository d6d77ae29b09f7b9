// The soft edges of the fog of war over the map view: a fog edge where explored ground meets what is seen
// now, a darkness edge where never-seen ground meets explored ground. An edge's mask has a bit for each
// cell of its 2 x 2 block: 1 top-left, 2 top-right, 4 bottom-right, 8 bottom-left.
#pragma once

#include <cstdint>

#include "game/assets/pictures.h"
#include "game/session/session.h"

namespace play {

// Only with the fog of war on (F9_DUNKEL 1): for every block of cells (x, y) to (x + 1, y + 1), x from 0 to
// MapWidth (outer) and y from 0 to MapHeight, the square between the four cells' centres gets, when it
// is near the view, the fog edge where a cell is explored and then the darkness edge where a cell was
// never seen and the 6 x 6 block is explored. The edges multiply the screen by one minus their colour.
void DrawFogEdges(game::Session& game);

}  // namespace play
