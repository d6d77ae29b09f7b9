// The markers that show the orders of the selected units on the map, rebuilt every frame.
#pragma once

#include "game/play/world/world.h"

namespace play {

// A selected unit with a target or a move order marks its target or destination, unless a marker of
// that target or on that point is there already.
void AddOrderMarkers(World& world, const UnitRecord& unit);

}  // namespace play
