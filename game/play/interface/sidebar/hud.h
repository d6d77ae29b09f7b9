// The interface of the running game over the map view, drawn anew every frame after the mouse phase:
// hints, ticker, bars, radar, selected units, status line, menus and panels, build cursor, mouse cursor.
#pragma once

#include "game/session/session.h"

namespace play {

void DrawInterface(game::Session& game);

// The walks that call the production menus and the command panels of whatever is selected; several of one
// kind draw at the same place, the last one walked on top. A panel button that a later call draws again is
// drawn only by the last: its face covers its square, so the screen shows the same.
void DrawMenusAndPanels(game::Session& game);
// The same with every call drawing its buttons.
void DrawMenusAndPanelsAsListed(game::Session& game);

}  // namespace play
