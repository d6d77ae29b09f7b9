#include "game/play/unit_pass.h"

#include <cstddef>
#include <span>
#include <vector>

#include "game/game.h"
#include "game/play/harvesting.h"
#include "game/play/item_ids.h"
#include "game/play/life_state.h"
#include "game/play/neighbour_pass.h"
#include "game/play/order_markers.h"
#include "game/play/pathfinding.h"
#include "game/play/speech.h"
#include "game/play/steered_units.h"
#include "game/play/steering.h"
#include "game/play/targeting.h"
#include "game/play/unit_motion.h"
#include "game/play/unit_removal.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

// The units of this frame's pass in list order, kept from frame to frame to allocate nothing.
std::vector<UnitRecord*>& PassOrder() {
    thread_local std::vector<UnitRecord*> order;
    return order;
}

// The steps that only the machine steering the unit runs.
void SteerHere(game::Game& game, std::span<UnitRecord* const> order, UnitRecord& unit) {
    World& world = *game.World;
    // One frame in six on average; the number is drawn only for units with a target.
    if (unit.TargetId > 0 && rt::Random(5) == 1) PursueTarget(game, unit);
    // A tower without a target stays on its cell.
    if (IsTowerType(unit.Type) && unit.TargetId < 1) {
        unit.DestX = unit.X;
        unit.DestY = unit.Y;
    }
    PlaySpeech(game, PlanPath(world, unit, game.Settings.F9_Wegsuche));
    SteerUnit(game, unit);
    // Whether it fired or not: a unit that missed its frame waits a whole cycle.
    if (unit.ReloadTimer >= unit.ReloadTime) unit.ReloadTimer = 0;
    TargetScan scan{.Best = 1000000, .Candidate = rt::Round(unit.TargetId)};
    RunNeighbourPass(world, order, unit, scan);
    ChooseTarget(world, unit, scan);
    SeekWork(world, unit);
}

}  // namespace

void UpdateUnits(game::Game& game) {
    World& world = *game.World;
    BeginPathFrame(world);
    // Nothing in the pass adds units, and it removes only the unit it stands on, so the order and the
    // walk go in step.
    std::vector<UnitRecord*>& order = PassOrder();
    order.clear();
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) order.push_back(&world.Units.Current());

    size_t k = 0;
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next(), ++k) {
        UnitRecord& unit = world.Units.Current();
        if (!AppearWhenDue(unit.LifeState, world.GameTime)) continue;
        AddOrderMarkers(world, unit);
        AdvanceDying(unit.LifeState);
        IntegrateMotion(unit, game.Settings.GameSpeed);
        if (IsSteeredHere(world, unit)) SteerHere(game, order, unit);
        if (IsFinishedDying(unit.LifeState)) {
            order[k] = nullptr;
            RemoveDeadUnit(game);
        }
    }
}

}  // namespace play
