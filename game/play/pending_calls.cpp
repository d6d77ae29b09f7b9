#include "game/play/pending_calls.h"

#include "game/game.h"
#include "game/play/effect_motion.h"
#include "game/play/info_ticker.h"

namespace play {

void KiPlayerTick(game::Game& /*game*/, int32_t /*kiPlayer*/) {}

void UpdateBuildings(game::Game& /*game*/) {}
// Of this phase, only the effects' motion and end are built so far: they are not drawn yet.
void DrawShotsAndEffects(game::Game& game) {
    UpdateEffects(game);
}
bool ExchangeNetworkState(game::Game& /*game*/) {
    return true;
}
void DrawDragBox(game::Game& /*game*/) {}
void HandleMouse(game::Game& /*game*/) {}
// Of the interface, only the ticker step is built so far.
void DrawInterface(game::Game& game) {
    DrawInfoTicker(game);
}
void MoveCamera(game::Game& /*game*/) {}

int32_t NetRole(const game::Game& /*game*/) {
    return 0;
}

bool WaitForSendBuffer(game::Game& /*game*/) {
    return true;
}
void SendPause(game::Game& /*game*/) {}

}  // namespace play
