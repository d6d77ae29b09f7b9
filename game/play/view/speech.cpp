#include "game/play/view/speech.h"

#include "game/session/session.h"

namespace play {

void PlaySpeech(game::Session& game, int32_t n) {
    if (n <= 0 || game.Settings.Effekt_Sprache != 1 || game.Sound == nullptr) return;
    game.Sound->Play(n);
}

}  // namespace play
