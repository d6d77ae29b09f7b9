#include "game/play/interface/mouse/replies.h"

#include "game/play/view/speech.h"
#include "runtime/core/numbers.h"

namespace play {

void PlayReply(game::Session& game, const Reply& reply) {
    game::InterfaceState& ui = game.Interface;
    if (ui.ReplyPlayed != 0 || game.Settings.Effekt_Sprache != 1) return;
    PlaySpeech(game, reply.First + rt::Random(reply.More));
    ui.ReplyPlayed = 1;
}

}  // namespace play
