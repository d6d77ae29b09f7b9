#include "game/play/rules/units/steered_units.h"

namespace play {

bool IsSteeredHere(const World& world, const UnitRecord& unit) {
    if (unit.Owner == world.LocalPlayer) return true;
    return unit.Owner >= 0 && unit.Owner < kPlayerRecords && world.Players[unit.Owner].AiMask > 0;
}

}  // namespace play
