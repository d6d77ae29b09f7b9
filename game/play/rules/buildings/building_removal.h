// The ends of a building: destroyed when it has finished dying, or turned into a unit when it is a guard
// tower whose construction is done. Each deletes the current building of the walk over Buildings; the walk
// goes on with the building that followed it.
#pragma once

#include "game/play/rules/feedback.h"
#include "game/play/rules/rule_context.h"
#include "game/play/world/world.h"

namespace play {

// A wall piece goes silently and its neighbours join anew; the local player may hear of another building's
// loss that he cannot see. Returns whether the building was deleted.
bool RemoveDestroyedBuilding(World& world, const RuleContext& context, Feedback& feedback);

// The tower's unit, at the end of Units, or nullptr when the building is no finished tower or the tables
// lack its rows (then it stays a building).
UnitRecord* TurnTowerIntoUnit(World& world, const RuleContext& context);

}  // namespace play
