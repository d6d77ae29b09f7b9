// Phase 7 of the frame body: the sand storms drift, come back into the map when they have left it, and
// blow dust.
#pragma once

#include "game/play/rules/rule_context.h"
#include "game/play/world/world.h"

namespace play {

// Only while F9_Sturm is above 0. StormSwirl turns on by 1 degree. Storm k (from 1) writes its rounded
// Direction into WindAngles 30 + k, moves 0.1 x GameSpeed pixels along it and, once more than 200 pixels
// outside the map, starts again at a random place inside it with a random direction; one frame in three
// its direction turns by -4 to 4 degrees. It then adds GameSpeed / 2 (rounded) dust effects of kind 30 + k.
void MoveSandstorms(World& world, const RuleContext& context);

}  // namespace play
