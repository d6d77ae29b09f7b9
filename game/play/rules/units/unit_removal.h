// The end of a unit that has finished dying.
#pragma once

#include "game/play/rules/feedback.h"
#include "game/play/rules/view_window.h"
#include "game/play/world/world.h"

namespace play {

// Whether the top-left corner of the unit's picture lies near the visible screen.
bool IsUnitNearScreen(const ViewWindow& view, const UnitRecord& unit);

// Deletes the current unit of the walk over Units; the walk goes on with the unit that followed it. The
// local player may hear of a loss he cannot see, and a tower frees its cell of the passability grid.
void RemoveDeadUnit(World& world, const ViewWindow& view, Feedback& feedback);

}  // namespace play
