// Which units this machine steers: in a networked game each machine steers its own player's units and
// every computer-run player's units; the others only roll on between the state messages.
#pragma once

#include "game/play/world/world.h"

namespace play {

bool IsSteeredHere(const World& world, const UnitRecord& unit);

}  // namespace play
