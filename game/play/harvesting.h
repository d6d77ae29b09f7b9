// The harvesting step that the unit pass calls for every unit it steers. Not built yet: it does nothing
// so far.
#pragma once

#include "game/play/records.h"
#include "game/play/world.h"

namespace play {

// A harvester's next work target: the nearest spice while it collects, the nearest plant when full.
void SeekWork(World& world, UnitRecord& unit);

}  // namespace play
