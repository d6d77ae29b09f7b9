// The unit pass: once per frame, every unit in list order is brought one frame forward.
#pragma once

#include "game/play/rules/feedback.h"
#include "game/play/rules/rule_context.h"
#include "game/play/world/world.h"

namespace play {

// Lets delayed units appear, marks the selected units' orders, counts dying, moves every unit, and for
// the units this machine steers plans paths, targets, steers, pushes apart and finds harvesters work;
// units that have finished dying are removed. A unit's pushes and target changes are seen by the units
// after it in the same frame.
void UpdateUnits(World& world, const RuleContext& context, Feedback& feedback);

}  // namespace play
