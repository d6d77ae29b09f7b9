#include "game/play/targeting.h"

namespace play {

void PursueTarget(game::Game& /*game*/, UnitRecord& /*unit*/) {}

void AimAndFire(game::Game& /*game*/, UnitRecord& /*unit*/, int32_t /*a*/, int32_t /*dP*/) {}

void ScanNeighbours(World& /*world*/, UnitRecord& /*s*/, const UnitRecord& /*v*/,
                    const NeighbourContact& /*contact*/, TargetScan& /*scan*/) {}

void ChooseTarget(World& /*world*/, UnitRecord& /*unit*/, TargetScan& /*scan*/) {}

}  // namespace play
