// Whether a building's construction is done.
#pragma once

#include "game/play/world/records.h"

namespace play {

constexpr bool IsComplete(const BuildingRecord& building) {
    return building.Progress == building.ProgressTotal;
}

}  // namespace play
