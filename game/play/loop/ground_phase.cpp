#include "game/play/loop/ground_phase.h"

#include "game/assets/screenshot.h"
#include "game/input/key_hit.h"
#include "game/input/keys.h"
#include "game/play/rules/fog/fog_update.h"
#include "game/play/view/ground_drawing.h"
#include "game/play/world/players.h"

namespace play {

void ShowFinishedFrame(game::Session& game) {
    if (game::KeyReleased(game.InputState.Keyboard, game.InputState.Snapshot, game::kF12))
        game::SaveScreenshot(*game.Screen);
    game.Screen->Flip();
}

void RunGroundPhase(game::Session& game, const RuleContext& rules, Feedback& feedback) {
    ShowFinishedFrame(game);
    game.Screen->ClearScreen({0, 0, 0});
    DrawGround(game);
    game.Screen->Submit();
    ResetFrameCounters(*game.World);
    if (rules.FogPhase == 0) UpdateFog(*game.World, rules, feedback);
}

}  // namespace play
