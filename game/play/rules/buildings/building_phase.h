// The buildings' phase of a frame: every building in list order comes into play when its delay has passed,
// counts down while dying, produces what its queue holds, heals and pushes out the units around it, and is
// removed when destroyed; a finished guard tower becomes a unit.
#pragma once

#include "game/play/rules/feedback.h"
#include "game/play/rules/rule_context.h"
#include "game/play/world/world.h"

namespace play {

// RadarAvailable is found anew: 1 while the local player has a finished radar centre.
void UpdateBuildings(World& world, const RuleContext& context, Feedback& feedback);

}  // namespace play
