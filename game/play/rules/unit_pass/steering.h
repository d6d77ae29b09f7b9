// Steering: a unit turns and speeds toward its next waypoint or straight toward its destination, and
// stops there.
#pragma once

#include "game/play/rules/feedback.h"
#include "game/play/rules/rule_context.h"
#include "game/play/world/records.h"
#include "game/play/world/world.h"

namespace play {

// Follows the path while one waypoint besides the destination is left and the unit is out of range or on
// a move order; otherwise drives straight at the destination and, there, aims and fires.
void SteerUnit(World& world, const RuleContext& context, Feedback& feedback, UnitRecord& unit);

}  // namespace play
