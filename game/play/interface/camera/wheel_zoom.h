// The map zoom by the mouse wheel, a quarter a notch, with the camera shift that goes with it and the new
// sizes of the pictures that follow the zoom.
#pragma once

#include <cstdint>

#include "game/session/session.h"

namespace play {

// Screen pixels the camera moves, in x and y together, when the zoom goes from old to zoom on a screen
// screenHeight pixels high; 0 where the shift's divisor would be 0.
int32_t ZoomShift(float old, float zoom, int32_t screenHeight);

// Runs inside the mouse phase, after the buttons have been read.
void ApplyWheelZoom(game::Session& game);

}  // namespace play
