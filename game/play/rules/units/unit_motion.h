// The motion model: one frame of heading, reload clock and position for a unit.
#pragma once

#include "game/play/world/records.h"

namespace play {

// Turns, reloads and drives the unit by gameSpeed game seconds, wears its turning down by 0.1, brings
// the heading back to a whole degree in 0..359 and stops a speed that steering left below 0.
void IntegrateMotion(UnitRecord& unit, float gameSpeed);

}  // namespace play
