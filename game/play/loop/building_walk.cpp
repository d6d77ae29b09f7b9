#include "game/play/loop/building_walk.h"

#include "game/play/rules/fog/fog_reveal.h"
#include "game/play/rules/ground/storm_wear.h"
#include "game/play/view/building_drawing.h"
#include "game/play/view/building_effects.h"
#include "game/play/world/players.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

void CountForOwner(World& world, const BuildingRecord& b) {
    PlayerRecord* owner = FindPlayer(world, b.Owner);
    if (owner == nullptr) return;
    owner->ObjectCount += 1;
    if (!IsComplete(b)) return;
    // Energy values come with maps and saves: the balance stays within its range however many add to it.
    rt::AddSaturated(owner->Energy, b.Energy);
    if (b.Type == kSolarCell) rt::AddSaturated(owner->Energy, owner->Research732);
}

}  // namespace

void RunBuildingWalk(game::Session& game, const RuleContext& rules, Feedback& feedback) {
    World& world = *game.World;
    const game::Settings& settings = game.Settings;
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        BuildingRecord& b = world.Buildings.Current();
        CountForOwner(world, b);
        if (b.LifeState < 0) continue;
        RevealAroundBuilding(world, rules, feedback, b);
        WearByStorms(world, rt::Round(b.TileX * 32) + b.Width / 4, rt::Round(b.TileY * 32) + b.Height / 4,
                     b.Hp, b.MaxHp);
        DrawBuilding(game, b);
        if (b.LifeState > 0) EmitBuildingDyingEffects(game, b);
        if (settings.Effekt_Rauch == 1) {
            EmitChimneySmoke(game, b);
            EmitBuildingDamageSmoke(game, b);
        }
    }
}

}  // namespace play
