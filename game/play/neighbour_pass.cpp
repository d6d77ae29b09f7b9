#include "game/play/neighbour_pass.h"

#include <cmath>

#include "game/play/life_state.h"
#include "game/play/push_apart.h"
#include "runtime/core/numbers.h"
#include "runtime/core/record_list.h"

namespace play {
namespace {

constexpr int32_t kEnemyBonus = 10000;

// The enemy that the owner's computer player has chosen, 0 for none.
int32_t ChosenEnemy(const World& world, int32_t owner) {
    if (owner < 0 || owner >= kPlayerRecords) return 0;
    return world.Players[owner].Enemy;
}

}  // namespace

void RunNeighbourPass(World& world, UnitRecord& s, TargetScan& scan) {
    const float sx = static_cast<float>(rt::Round(s.X * 32.0f));
    const float sy = static_cast<float>(rt::Round(s.Y * 32.0f));
    const int32_t enemy = ChosenEnemy(world, s.Owner);
    // In double: a range from outside may round to the end of the i32 range.
    const double band = static_cast<double>(rt::Round(s.Range)) * 64 + 64;

    rt::KeepCurrent<UnitRecord> keep(world.Units);
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        UnitRecord& v = world.Units.Current();
        if (&v == &s || v.LifeState != kLifeInPlay) continue;
        const int32_t bonus = enemy > 0 && v.Owner == enemy ? kEnemyBonus : 1;
        const float dx = sx - v.X * 32.0f;
        const float dy = sy - v.Y * 32.0f;
        // Near on either axis is enough.
        if (!(std::fabs(dx) <= band + bonus || std::fabs(dy) <= band + bonus)) continue;
        const NeighbourContact contact{bonus, dx, dy, rt::Round(std::sqrt(dx * dx + dy * dy))};
        PushApart(s, v, contact);
        ScanNeighbours(world, s, v, contact, scan);
    }
}

}  // namespace play
