/*
 * Walks the building list once, adding each building to its owner's totals and then running fog,
 * storm, drawing and effects for it. The totals are only added to here, so they build on what the
 * player record held before the walk.
 */
#include "game/play/building_upkeep.h"

#include "game/play/building_drawing.h"
#include "game/play/building_effects.h"
#include "game/play/fog_reveal.h"
#include "game/play/players.h"
#include "game/play/storm_wear.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

void CountForOwner(World& world, const BuildingRecord& b) {
    PlayerRecord* owner = FindPlayer(world, b.Owner);
    // A building whose owner is not found counts for nobody but is still drawn.
    if (owner == nullptr) return;
    owner->ObjectCount += 1;
    if (!IsComplete(b)) return;
    // Energy values come with maps and saves: the balance stays within its range however many add to it.
    rt::AddSaturated(owner->Energy, b.Energy);
    if (b.Type == kSolarCell) rt::AddSaturated(owner->Energy, owner->Research732);
}

}  // namespace

void DrawBuildings(game::Game& game) {
    World& world = *game.World;
    const shell::Settings& settings = game.Settings;
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        BuildingRecord& b = world.Buildings.Current();
        CountForOwner(world, b);
        if (b.LifeState < 0) continue;
        RevealAroundBuilding(game, b);
        // A quarter of the width and height is the centre of the half-size picture. The wear comes
        // before the drawing and the damage effects so that both read the hit points it leaves.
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
