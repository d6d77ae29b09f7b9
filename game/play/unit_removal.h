// The end of a unit that has finished dying.
#pragma once

namespace game {
struct Game;
}

namespace play {

struct UnitRecord;

// Whether the top-left corner of the unit's picture lies near the visible screen.
bool IsUnitNearScreen(const game::Game& game, const UnitRecord& unit);

// Deletes the current unit of the walk over Units; the walk goes on with the unit that followed it. The
// local player may hear of a loss he cannot see, and a tower frees its cell of the passability grid.
void RemoveDeadUnit(game::Game& game);

}  // namespace play
