// The two stop operations on a unit.
#pragma once

#include "game/play/world/records.h"

namespace play {

// Drops path and destination: the unit stays where it is, its target kept.
void DropRoute(UnitRecord& unit);
// Drops path, destination and target: the unit stays where it is and is free for new orders.
void ReleaseUnit(UnitRecord& unit);
// ReleaseUnit, and the unit stops turning.
void HaltUnit(UnitRecord& unit);

}  // namespace play
