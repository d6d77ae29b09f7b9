// A building's production: the item in work takes the next queue entry when it is done, counts its time
// down by the game speed (slower without energy, faster with more laboratories), and is finished: a unit
// drives out to the rally point, or a research result is the owner's.
#pragma once

#include "game/play/rules/feedback.h"
#include "game/play/rules/rule_context.h"
#include "game/play/world/world.h"

namespace play {

// The item's time. An incinerator keeps its chimney's smoke there instead and counts nothing.
void AdvanceProduction(World& world, const RuleContext& context, BuildingRecord& building);

// Finishes the item whose time is up. Returns the unit it made, if any; the unit is the last of Units.
// The building must be the current element of Buildings, which stays current.
UnitRecord* FinishItem(World& world, const RuleContext& context, Feedback& feedback,
                       BuildingRecord& building);

}  // namespace play
