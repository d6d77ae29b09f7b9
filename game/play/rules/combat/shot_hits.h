// What one shot does in one sub-step to the units and buildings it reaches: damage, repair, construction,
// capture, kills and losses, and the warnings of attacks the local player cannot see.
#pragma once

#include <vector>

#include "game/play/rules/feedback.h"
#include "game/play/rules/rule_context.h"
#include "game/play/world/records.h"
#include "game/play/world/unit_cells.h"
#include "game/play/world/world.h"

namespace play {

// Every unit in play or dying, in list order. A hit sets the shot's Lifetime to 0 but the shot goes on to
// the other units: it can hit several in one sub-step. A unit past its full health is brought back to it.
void HitUnits(World& world, const RuleContext& context, Feedback& feedback, ShotRecord& shot);

// The same for the shot pass of a frame, through the grid of the units: the first shot meets every unit and
// brings each one past its full health back to it, as the direct walk does; after it no unit is past its
// full health but those a hit has just raised, so every later shot meets only the units near it, in list
// order.
struct ShotTargets {
    UnitCells Cells;
    std::vector<int32_t> Candidates;
    bool AllMet = false;  // the first shot of the frame has met every unit
};
void StartShotTargets(World& world, ShotTargets& targets);
void HitUnits(World& world, const RuleContext& context, Feedback& feedback, ShotRecord& shot,
              ShotTargets& targets);

// Every building in play or dying, in list order; as HitUnits, the shot hits all it overlaps.
void HitBuildings(World& world, const RuleContext& context, Feedback& feedback, ShotRecord& shot);

}  // namespace play
