#include "game/play/rules/ground/storm_wear.h"

#include "game/common/distance.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kStormReach = 125;

}  // namespace

void WearByStorms(World& world, int32_t x, int32_t y, float& hp, float maxHp) {
    if (rt::Random(5) != 1) return;
    for (bool ok = world.Sandstorms.First(); ok; ok = world.Sandstorms.Next()) {
        const SandstormRecord& storm = world.Sandstorms.Current();
        const int32_t d = rt::Round(game::Distance(x, y, rt::Round(storm.X), rt::Round(storm.Y)));
        if (d < kStormReach && hp > maxHp / 4) hp -= static_cast<float>(d) * 0.01f + 1.25f;
    }
}

}  // namespace play
