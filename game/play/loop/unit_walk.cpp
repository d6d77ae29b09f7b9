#include "game/play/loop/unit_walk.h"

#include "game/play/net/network_step.h"
#include "game/play/rules/ground/storm_wear.h"
#include "game/play/view/unit_drawing.h"
#include "game/play/view/unit_effects.h"
#include "game/play/world/item_ids.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

void CountForOwner(World& world, const UnitRecord& unit) {
    if (unit.Owner < 0 || unit.Owner >= kPlayerRecords) return;
    PlayerRecord& owner = world.Players[static_cast<size_t>(unit.Owner)];
    owner.ObjectCount += 1;
    if (IsTowerType(unit.Type)) owner.Energy -= 1;
}

}  // namespace

void RunUnitWalk(game::Session& game) {
    World& world = *game.World;
    const game::Settings& settings = game.Settings;
    const int32_t netRole = NetRole(game);
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        UnitRecord& unit = world.Units.Current();
        CountForOwner(world, unit);
        if (unit.LifeState < 0) continue;
        WearByStorms(world, rt::Round(unit.X * 32), rt::Round(unit.Y * 32), unit.Hp, unit.MaxHp);
        DrawUnit(game, unit);
        if (unit.LifeState > 0) EmitDyingEffects(game, unit);
        if (settings.Effekt_Spuren == 1) LeaveTracks(game, unit, netRole);
        if (settings.Effekt_Rauch == 1) EmitDamageSmoke(game, unit);
    }
}

}  // namespace play
