// Steering: a unit turns and speeds toward its next waypoint or straight toward its destination, and
// stops there.
#pragma once

#include "game/play/records.h"

namespace game {
struct Game;
}

namespace play {

// Follows the path while one waypoint besides the destination is left and the unit is out of range or on
// a move order; otherwise drives straight at the destination and, there, aims and fires.
void SteerUnit(game::Game& game, UnitRecord& unit);

}  // namespace play
