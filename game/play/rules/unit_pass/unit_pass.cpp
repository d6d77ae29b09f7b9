#include "game/play/rules/unit_pass/unit_pass.h"

#include <cstddef>
#include <span>
#include <vector>

#include "game/play/rules/combat/targeting.h"
#include "game/play/rules/direct_forms.h"
#include "game/play/rules/harvest/harvesting.h"
#include "game/play/rules/unit_pass/neighbour_pass.h"
#include "game/play/rules/unit_pass/steering.h"
#include "game/play/rules/units/object_index.h"
#include "game/play/rules/units/order_markers.h"
#include "game/play/rules/units/pathfinding.h"
#include "game/play/rules/units/steered_units.h"
#include "game/play/rules/units/unit_motion.h"
#include "game/play/rules/units/unit_removal.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/life_state.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

// The units of this frame's pass in list order and their grid, kept from frame to frame to allocate nothing.
struct PassState {
    std::vector<UnitRecord*> Order;
    NeighbourSearch Search;
    ObjectIndex Objects;
};
PassState& Pass() {
    thread_local PassState pass;
    return pass;
}

// The steps that only the machine steering the unit runs.
void SteerHere(World& world, const RuleContext& context, Feedback& feedback, PassState& pass, size_t k) {
    UnitRecord& unit = *pass.Order[k];
    // One frame in six on average; the number is drawn only for units with a target.
    if (unit.TargetId > 0 && rt::Random(5) == 1)
        PursueTarget(world, feedback, DirectForms() ? nullptr : &pass.Objects, unit);
    // A tower without a target stays on its cell.
    if (IsTowerType(unit.Type) && unit.TargetId < 1) {
        unit.DestX = unit.X;
        unit.DestY = unit.Y;
    }
    feedback.Speak(PlanPath(world, unit, context.Settings.F9_Wegsuche));
    SteerUnit(world, context, feedback, unit);
    // Whether it fired or not: a unit that missed its frame waits a whole cycle.
    if (unit.ReloadTimer >= unit.ReloadTime) unit.ReloadTimer = 0;
    TargetScan scan{.Best = 1000000, .Candidate = rt::Round(unit.TargetId)};
    if (DirectForms())
        RunNeighbourPassDirect(world, pass.Order, unit, scan);
    else
        RunNeighbourPass(world, pass.Order, static_cast<int32_t>(k), scan, pass.Search);
    ChooseTarget(world, unit, scan);
    SeekWork(world, unit);
}

}  // namespace

void UpdateUnits(World& world, const RuleContext& context, Feedback& feedback) {
    BeginPathFrame(world);
    // Nothing in the pass adds units, and it removes only the unit it stands on, so the order and the
    // walk go in step.
    PassState& pass = Pass();
    std::vector<UnitRecord*>& order = pass.Order;
    order.clear();
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) order.push_back(&world.Units.Current());
    NeighbourSearch& search = pass.Search;
    StartNeighbourSearch(world, search);
    pass.Objects.Build(order);

    size_t k = 0;
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next(), ++k) {
        UnitRecord& unit = world.Units.Current();
        if (!AppearWhenDue(unit.LifeState, world.GameTime)) continue;
        AddOrderMarkers(world, unit);
        AdvanceDying(unit.LifeState);
        IntegrateMotion(unit, context.Settings.GameSpeed);
        search.Cells.Update(static_cast<int32_t>(k));
        if (IsSteeredHere(world, unit)) SteerHere(world, context, feedback, pass, k);
        if (IsFinishedDying(unit.LifeState)) {
            order[k] = nullptr;
            search.Cells.Remove(static_cast<int32_t>(k));
            RemoveDeadUnit(world, context.View, feedback);
        }
    }
}

}  // namespace play
