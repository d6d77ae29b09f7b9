#include "game/play/view/effects/shots_and_effects.h"

#include "game/play/view/effects/day_and_night.h"
#include "game/play/view/effects/effect_walk.h"
#include "game/play/view/effects/shot_drawing.h"

namespace play {

void DrawShotsAndEffects(game::Session& game) {
    DrawShots(game);
    UpdateAndDrawEffects(game);
    DrawFireGlow(game);
    DrawDayAndNight(game);
    game.Screen->SetBlendMode(rt::BlendMode::SrcAlphaInvSrcColor);
}

}  // namespace play
