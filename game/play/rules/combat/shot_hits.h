// What one shot does in one sub-step to the units and buildings it reaches: damage, repair, construction,
// capture, kills and losses, and the warnings of attacks the local player cannot see.
#pragma once

#include "game/play/rules/feedback.h"
#include "game/play/rules/rule_context.h"
#include "game/play/world/records.h"
#include "game/play/world/world.h"

namespace play {

// Every unit in play or dying, in list order. A hit sets the shot's Lifetime to 0 but the shot goes on to
// the other units: it can hit several in one sub-step.
void HitUnits(World& world, const RuleContext& context, Feedback& feedback, ShotRecord& shot);

// Every building in play or dying, in list order; as HitUnits, the shot hits all it overlaps.
void HitBuildings(World& world, const RuleContext& context, Feedback& feedback, ShotRecord& shot);

}  // namespace play
