// The fog of war's update, one frame in five: what the local player saw becomes explored, then his units'
// sight makes it seen again. The building pass of the same frame adds the buildings' sight.
#pragma once

#include "game/play/rules/feedback.h"
#include "game/play/rules/rule_context.h"
#include "game/play/world/world.h"

namespace play {

// Every cell of the grid that is 0 (seen now) becomes -1 (explored), with the fog of war on or off; with it
// on (F9_DUNKEL 1), every unit of the local player that is in play reveals its surroundings.
void UpdateFog(World& world, const RuleContext& context, Feedback& feedback);

}  // namespace play
