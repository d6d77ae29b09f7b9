// The shots in flight over the map view.
#pragma once

#include "game/session/session.h"

namespace play {

// Each shot whose 16-pixel picture (its Kind) lies near the view and whose cell is seen now: sized
// Round(16 x ZoomScale) square, turned to its direction, opaque, centred on its position.
void DrawShots(game::Session& game);

}  // namespace play
