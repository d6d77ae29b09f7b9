// Sand storms wear down what stands near them, units and buildings alike.
#pragma once

#include <cstdint>

#include "game/play/world/world.h"

namespace play {

// One frame in six (a draw of Random(5) gives 1): each storm whose rounded distance from (x, y), in world
// pixels, is below 125 takes d x 0.01 + 1.25 from hp while hp is above a quarter of maxHp. A storm never
// kills.
void WearByStorms(World& world, int32_t x, int32_t y, float& hp, float maxHp);

}  // namespace play
