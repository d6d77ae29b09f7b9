#include "game/play/rules/ai/ki_state.h"

#include "game/play/rules/placement/building_placement.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/life_state.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kLeaveNoSiteDraw = 100;

}  // namespace

bool KeepStancesAndSeeWait(World& world, int32_t player) {
    bool unfinished = false;
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        BuildingRecord& b = world.Buildings.Current();
        if (b.Owner != player) continue;
        if (b.Progress < b.ProgressTotal) unfinished = true;
        if (IsFactoryNumber(b.Type)) b.Stance = StanceFor(b.Type);
    }
    bool canFinish = false;
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        UnitRecord& u = world.Units.Current();
        if (u.Owner != player) continue;
        u.Stance = IsWorkVehicleType(u.Type) ? kStanceRoutine : kStanceHunting;
        if (rt::Round(u.Type) == kConstructionVehicleType && u.LifeState <= kLifeInPlay) canFinish = true;
    }
    return unfinished && canFinish;
}

int32_t NextKiState(int32_t state, bool mustWait, bool threatened) {
    if (state != kKiNoSite) state = mustWait ? kKiWait : kKiAct;
    if (threatened) state = kKiAct;
    if (state == kKiNoSite && rt::Random(kLeaveNoSiteDraw) == 1) state = kKiAct;
    return state;
}

}  // namespace play
