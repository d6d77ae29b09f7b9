#include "game/play/pending_calls.h"

#include "game/game.h"

namespace play {
namespace {

// Every record counts, whatever its LifeState.
template <class Record>
void CountOwnObjects(World& world, const rt::RecordList<Record>& list) {
    list.ForEachConst([&](const Record& r) {
        if (IsPlayerNumber(r.Owner)) world.Players[static_cast<size_t>(r.Owner)].ObjectCount += 1;
    });
}

}  // namespace

void KiPlayerTick(game::Game& /*game*/, int32_t /*kiPlayer*/) {}

void GrowSpice(game::Game& /*game*/) {}
void UpdateBuildings(game::Game& /*game*/) {}
void UpdateShots(game::Game& /*game*/) {}
void MoveSandstorms(game::Game& /*game*/) {}
void DrawUnits(game::Game& game) {
    CountOwnObjects(*game.World, game.World->Units);
}
void DrawBuildings(game::Game& game) {
    CountOwnObjects(*game.World, game.World->Buildings);
}
void DrawShotsAndEffects(game::Game& /*game*/) {}
bool ExchangeNetworkState(game::Game& /*game*/) {
    return true;
}
void DrawDragBox(game::Game& /*game*/) {}
void HandleMouse(game::Game& /*game*/) {}
void DrawInterface(game::Game& /*game*/) {}
void MoveCamera(game::Game& /*game*/) {}

bool WaitForSendBuffer(game::Game& /*game*/) {
    return true;
}
void SendPause(game::Game& /*game*/) {}

}  // namespace play
