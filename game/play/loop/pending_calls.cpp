#include "game/play/loop/pending_calls.h"

#include "game/play/view/effect_motion.h"
#include "game/session/session.h"

namespace play {

void KiPlayerTick(game::Session& /*game*/, int32_t /*kiPlayer*/) {}

void UpdateBuildings(game::Session& /*game*/) {}
// Of this phase, only the effects' motion and end are built so far: they are not drawn yet.
void DrawShotsAndEffects(game::Session& game) {
    UpdateEffects(game);
}
bool ExchangeNetworkState(game::Session& /*game*/) {
    return true;
}
void DrawDragBox(game::Session& /*game*/) {}
void HandleMouse(game::Session& /*game*/) {}
void MoveCamera(game::Session& /*game*/) {}

int32_t NetRole(const game::Session& /*game*/) {
    return 0;
}

bool WaitForSendBuffer(game::Session& /*game*/) {
    return true;
}
void SendPause(game::Session& /*game*/) {}

}  // namespace play
