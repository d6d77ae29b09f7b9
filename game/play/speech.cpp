/*
 * Lets a speech number through to the sound player, if there is one.
 */
#include "game/play/speech.h"

#include "game/game.h"

namespace play {

void PlaySpeech(game::Game& game, int32_t n) {
    if (n <= 0 || game.Settings.Effekt_Sprache != 1 || game.Sound == nullptr) return;
    game.Sound->Play(n);
}

}  // namespace play
