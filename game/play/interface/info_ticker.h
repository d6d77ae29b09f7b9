// The message ticker: the lines of InfoMessages rise up the left edge of the map view and vanish above it.
#pragma once

#include "game/session/session.h"

namespace play {

// Each line in list order is drawn as boxed left-aligned sprite text at (0, Y), rises half a design unit,
// and is deleted once it is 30 screen pixels above the top (Y < -30 / ScreenScale).
void DrawInfoTicker(game::Session& game);

}  // namespace play
