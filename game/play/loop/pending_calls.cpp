#include "game/play/loop/pending_calls.h"

#include "game/session/session.h"

namespace play {

void KiPlayerTick(game::Session& /*game*/, int32_t /*kiPlayer*/) {}

bool ExchangeNetworkState(game::Session& /*game*/) {
    return true;
}
void DrawDragBox(game::Session& /*game*/) {}
void ApplyWheelZoom(game::Session& /*game*/) {}
void MoveCamera(game::Session& /*game*/) {}

int32_t NetRole(const game::Session& /*game*/) {
    return 0;
}

bool WaitForSendBuffer(game::Session& /*game*/) {
    return true;
}
void SendPause(game::Session& /*game*/) {}

}  // namespace play
