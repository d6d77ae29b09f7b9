// The units that aim at one object or spice cell, and the stop applied to them.
#pragma once

#include "game/play/rules/units/unit_stops.h"
#include "game/play/world/world.h"
#include "runtime/core/record_list.h"

namespace play {

// Applies stop to every unit whose TargetId is id. The walk keeps the current unit of the list; stop may
// delete the unit it is given (it then returns true).
template <class Stop>
void StopHunters(World& world, float id, Stop stop) {
    rt::KeepCurrent<UnitRecord> keep(world.Units);
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        UnitRecord& u = world.Units.Current();
        if (u.TargetId != id) continue;
        if (stop(u)) world.Units.DeleteCurrent();
    }
}

inline void ReleaseHunters(World& world, float id) {
    StopHunters(world, id, [](UnitRecord& u) {
        ReleaseUnit(u);
        return false;
    });
}

}  // namespace play
