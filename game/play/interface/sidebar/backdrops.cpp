#include "game/play/interface/sidebar/backdrops.h"

#include "game/assets/pictures.h"
#include "game/play/interface/sidebar/sidebar_drawing.h"

namespace play {

void ForgetBackdrops(game::Session& game) {
    game.Interface.BackdropsDrawn = 0;
}

void DrawBackdropOnce(game::Session& game, Backdrop backdrop, float x, float y, float w, float h) {
    const uint32_t bit = 1u << static_cast<uint32_t>(backdrop);
    if ((game.Interface.BackdropsDrawn & bit) != 0) return;
    game.Interface.BackdropsDrawn |= bit;
    DrawScaled(game, game::kBlackSquare, x, y, w, h, kBackdropAlpha);
}

}  // namespace play
