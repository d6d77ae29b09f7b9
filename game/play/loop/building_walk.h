// Phase 11 of the frame body: the one walk over the buildings, right after the units'.
#pragma once

#include "game/play/rules/feedback.h"
#include "game/play/rules/rule_context.h"
#include "game/session/session.h"

namespace play {

// For each building in list order, whatever its LifeState: counted in its owner's ObjectCount and, when
// complete, its Energy added to the owner's balance (a solar cell one more once research 732 is done).
// Buildings in play or dying then reveal the fog around them, suffer the storms, are drawn, and leave the
// effects of dying and, with Effekt_Rauch 1, chimney smoke and the smoke and fire of damage.
void RunBuildingWalk(game::Session& game, const RuleContext& rules, Feedback& feedback);

}  // namespace play
