// Phase 9 of the frame body: the screenshot key and the flip that shows the finished last frame, the ground
// layer of the new one, then the players' per-frame counters and, one frame in five, the fog update.
#pragma once

#include "game/play/rules/feedback.h"
#include "game/play/rules/rule_context.h"
#include "game/session/session.h"

namespace play {

// F12 released saves a screenshot of what the back buffer holds, before the flip shows it.
void ShowFinishedFrame(game::Session& game);

// ShowFinishedFrame; the screen cleared to black; the ground layer; Energy and ObjectCount of players 1 to
// 6 set to 0; on fog phase 0 the fog update.
void RunGroundPhase(game::Session& game, const RuleContext& rules, Feedback& feedback);

}  // namespace play
