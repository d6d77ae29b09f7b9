// What the fuzz targets ask of a world that a reader made (a save game, a map), stated apart from the
// readers' own checks.
#pragma once

#include "game/play/save/save_game.h"
#include "game/play/world/world.h"

namespace fuzz {

// Every count, owner, item id, cell, text and index within what a world can hold.
void CheckWorldLimits(const play::World& world);

// CheckWorldLimits, the saved values within their ranges, and what a save does not hold as at start-up.
void CheckSavedWorldLimits(const play::World& world, const play::SaveGameValues& values);

// again, read from what was saved of first, holds the same. Of the mission lines only entry 0 and the
// entries up to the first empty one are saved: the game's walks end there, and so does the comparison.
void CheckSameSavedWorld(const play::World& first, const play::World& again);

}  // namespace fuzz
