#include "game/play/rules/buildings/building_phase.h"

#include "game/play/rules/buildings/building_removal.h"
#include "game/play/rules/buildings/production.h"
#include "game/play/rules/buildings/units_near_building.h"
#include "game/play/world/construction.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/life_state.h"
#include "game/play/world/unit_cells.h"

namespace play {
namespace {

// Kept from frame to frame to allocate nothing.
UnitCells& Cells() {
    thread_local UnitCells cells;
    return cells;
}

// The steps of a building in play. Returns false when the building was deleted.
bool RunInPlay(World& world, const RuleContext& context, Feedback& feedback, UnitCells& cells) {
    BuildingRecord& b = world.Buildings.Current();
    if (b.Owner == world.LocalPlayer && b.Type == kRadarCentre && IsComplete(b)) world.RadarAvailable = 1;
    AdvanceDying(b.LifeState);
    AdvanceProduction(world, context, b);
    if (UnitRecord* unit = FinishItem(world, context, feedback, b)) cells.Append(*unit);
    ServeUnitsNear(world, context, b, cells);
    return !RemoveDestroyedBuilding(world, context, feedback);
}

}  // namespace

void UpdateBuildings(World& world, const RuleContext& context, Feedback& feedback) {
    world.RadarAvailable = 0;
    UnitCells& cells = Cells();
    cells.Build(world);
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        BuildingRecord& b = world.Buildings.Current();
        // A waiting tower is finished all the same.
        if (AppearWhenDue(b.LifeState, world.GameTime) && !RunInPlay(world, context, feedback, cells))
            continue;
        if (UnitRecord* tower = TurnTowerIntoUnit(world, context)) cells.Append(*tower);
    }
}

}  // namespace play
