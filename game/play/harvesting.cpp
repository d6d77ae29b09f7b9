#include "game/play/harvesting.h"

namespace play {

void SeekWork(World& /*world*/, UnitRecord& /*unit*/) {}

void TakeSpice(game::Game& /*game*/, ShotRecord& /*shot*/) {}

void UnloadSpice(game::Game& /*game*/, const ShotRecord& /*shot*/, BuildingRecord& /*plant*/) {}

}  // namespace play
