// The frame's pass after the buildings, in the map view's open batch: shots, the effects that are not
// ground marks, the fire's glow, the darkness of the time of day and the night lights.
#pragma once

#include "game/session/session.h"

namespace play {

// Shots and the effect walk under ordinary transparency, the glow, then with day and night the darkness and
// the lights; it ends on the blend of the fog edges that follow (source alpha, inverse source colour).
void DrawShotsAndEffects(game::Session& game);

}  // namespace play
