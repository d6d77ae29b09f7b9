#include "game/play/rules/unit_pass/neighbour_pass.h"

#include <cmath>

#include "game/play/rules/units/push_apart.h"
#include "game/play/world/life_state.h"
#include "game/play/world/players.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kEnemyBonus = 10000;

}  // namespace

void RunNeighbourPass(World& world, std::span<UnitRecord* const> units, UnitRecord& s, TargetScan& scan) {
    const float sx = static_cast<float>(rt::Round(s.X * 32.0f));
    const float sy = static_cast<float>(rt::Round(s.Y * 32.0f));
    const int32_t enemy = ChosenEnemy(world, s.Owner);
    // In 64 bits: a range from outside may round to the end of the i32 range.
    const int64_t band = int64_t{rt::Round(s.Range)} * 64 + 64;
    const auto bandOthers = static_cast<float>(band + 1);
    const auto bandEnemy = static_cast<float>(band + kEnemyBonus);

    for (UnitRecord* other : units) {
        if (other == nullptr || other == &s || other->LifeState != kLifeInPlay) continue;
        UnitRecord& v = *other;
        const bool ofEnemy = enemy > 0 && v.Owner == enemy;
        const float dx = sx - v.X * 32.0f;
        const float dy = sy - v.Y * 32.0f;
        // Near on either axis is enough.
        const float near = ofEnemy ? bandEnemy : bandOthers;
        if (!(std::fabs(dx) <= near || std::fabs(dy) <= near)) continue;
        const NeighbourContact contact{ofEnemy ? kEnemyBonus : 1, dx, dy,
                                       rt::Round(std::sqrt(dx * dx + dy * dy))};
        PushApart(s, v, contact);
        ScanNeighbours(world, s, v, contact, scan);
    }
}

}  // namespace play
