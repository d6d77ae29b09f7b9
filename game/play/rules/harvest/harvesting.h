// The harvesters' work: finding spice and a plant, taking spice off the ground, and paying for each load.
#pragma once

#include "game/play/rules/feedback.h"
#include "game/play/world/records.h"
#include "game/play/world/world.h"

namespace play {

inline constexpr int32_t kFullCargo = 5;  // loads a harvester carries; a full one holds -5

// A harvester at work (stance 3) without a target gets the nearest spice while it collects; when full it
// gets its owner's nearest finished plant every frame, unless it is on a move order.
void SeekWork(World& world, UnitRecord& unit);

// A collecting shot over a spice vertex takes it: the vertex turns to sand on the ground, its plates and
// the radar, the shooter carries one load more, and every unit aiming at the vertex is released. The shot
// of a full harvester, or of one that is gone, passes over spice.
void TakeSpice(World& world, Feedback& feedback, ShotRecord& shot);

// A full harvester's shot that hit an incinerator, of any owner and finished or not, delivers one load and
// pays the harvester's owner.
void UnloadSpice(World& world, const ShotRecord& shot, BuildingRecord& plant);

}  // namespace play
