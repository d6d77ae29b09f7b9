// The harvesting steps that the unit pass and the shot pass call. Not built yet: they do nothing so far.
#pragma once

#include "game/play/records.h"
#include "game/play/world.h"

namespace game {
struct Game;
}

namespace play {

// A harvester's next work target: the nearest spice while it collects, the nearest plant when full.
void SeekWork(World& world, UnitRecord& unit);

// A collecting shot takes the spice it has reached.
void TakeSpice(game::Game& game, ShotRecord& shot);

// A collecting shot that hit an incinerator pays for the load of the harvester that fired it.
void UnloadSpice(game::Game& game, const ShotRecord& shot, BuildingRecord& plant);

}  // namespace play
