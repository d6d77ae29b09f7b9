// The shot pass: every shot flies in GameSpeed sub-steps, settles its hits, leaves its trail, and plasma
// splits.
#pragma once

#include "game/play/rules/feedback.h"
#include "game/play/rules/rule_context.h"
#include "game/play/world/world.h"

namespace play {

// Once per frame, after the buildings and before the units. A shot is deleted at the end of the sub-step
// in which its Lifetime runs out or a hit sets it to 0.
void UpdateShots(World& world, const RuleContext& context, Feedback& feedback);

}  // namespace play
