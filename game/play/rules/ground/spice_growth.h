// Phase 2 of the frame body: the spice on the map is counted, grows back in blooms around a random vertex
// while the map holds fewer than 100 spice plates per player, and units are pushed off rock.
#pragma once

#include <cstdint>

#include "game/play/rules/feedback.h"
#include "game/play/world/world.h"

namespace play {

inline constexpr int32_t kBloomSound = 4000;
inline constexpr int32_t kBloomFrames = 10;
inline constexpr int32_t kSpicePerPlayer = 100;

// One walk over the floor plates, in list order: the plate's vertex counts when it is Spice; while
// BloomTimer > 0 a Sand vertex whose eight neighbours are Sand or Spice, within 5 (rounded) of the bloom
// centre, turns into Spice with a chance of 1 in 2 d + 1 (its plates and radar pixel follow); a rock plate
// pushes the units near it away. Then sound 4000 plays on the first frame of a bloom that grew something,
// the timer counts down, a map short of spice starts a new bloom of 10 frames at a random vertex of the map.
void GrowSpice(World& world, Feedback& feedback);

}  // namespace play
