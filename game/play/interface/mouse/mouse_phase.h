// The mouse phase of a running game's frame: the game's own cursor, the marks under it, selection by
// click, drag and double click, the radar's view jump, the right button's orders and rally points, and the
// placement of the building chosen in the construction menu.
#pragma once

#include "game/session/session.h"

namespace play {

// The zoom by the mouse wheel, which the phase applies after it has read the buttons.
using WheelZoomStep = void (*)(game::Session& game);

void HandleMouse(game::Session& game, WheelZoomStep applyWheelZoom);

}  // namespace play
