#include "game/play/loop/pending_calls.h"

#include "game/play/interface/info_ticker.h"
#include "game/play/view/effect_motion.h"
#include "game/session/session.h"

namespace play {

// Of this phase, only the effects' motion and end are built so far: they are not drawn yet.
void DrawShotsAndEffects(game::Session& game) {
    UpdateEffects(game);
}
bool ExchangeNetworkState(game::Session& /*game*/) {
    return true;
}
void DrawDragBox(game::Session& /*game*/) {}
void ApplyWheelZoom(game::Session& /*game*/) {}
// Of the interface, only the ticker step is built so far.
void DrawInterface(game::Session& game) {
    DrawInfoTicker(game);
}
void MoveCamera(game::Session& /*game*/) {}

int32_t NetRole(const game::Session& /*game*/) {
    return 0;
}

bool WaitForSendBuffer(game::Session& /*game*/) {
    return true;
}
void SendPause(game::Session& /*game*/) {}

}  // namespace play
