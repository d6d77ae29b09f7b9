// How steering, pushing and aiming measure a unit against a point: direction, distance and size.
#pragma once

#include <cstdint>

#include "game/play/world/records.h"
#include "runtime/core/numbers.h"

namespace play {

// Direction in whole degrees from the unit to the point (px, py) in cells: the angle comes from the
// exact positions, the quadrant from the positions rounded to whole pixels. A point straight to the right
// gives 360, not 0; a point on the unit's own pixel gives a value that no caller uses.
int32_t DirectionTo(const UnitRecord& unit, float px, float py);

// Distance in whole pixels from the unit to the point (px, py) in cells.
int32_t PixelDistanceTo(const UnitRecord& unit, float px, float py);

// Units are drawn at half their picture's size, so this is their radius in pixels (a width of 50 gives 12).
inline int32_t UnitRadius(const UnitRecord& unit) {
    return rt::Half(rt::Half(unit.Width));
}

}  // namespace play
