// Push-apart: overlapping units move away from each other, one pair at a time.
#pragma once

#include "game/play/rules/units/neighbour_contact.h"
#include "game/play/world/records.h"

namespace play {

// Counts one push of the unit in direction (cosA, sinA). Once a push takes PushCount above limit, the unit
// loses its path, the count starts again, and it is nudged a little further, taking a destination close by
// along.
void CountPush(UnitRecord& unit, float cosA, float sinA, int32_t limit);

// The current unit s pushes the other unit v off itself by half the overlap (a tower by all of it);
// towers are never pushed. A unit pushed more than 20 times since its last track print loses its path
// and is nudged a little further.
void PushApart(const UnitRecord& s, UnitRecord& v, const NeighbourContact& contact);

}  // namespace play
