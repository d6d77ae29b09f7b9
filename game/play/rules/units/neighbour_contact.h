// What the neighbour pass measures between two units, which the push and the target scan both read.
#pragma once

#include <cstdint>

namespace play {

// What the neighbour pass measured between the current unit S and one other unit V.
struct NeighbourContact {
    int32_t Bonus = 1;  // 10000 when V belongs to the enemy that S's owner has chosen, else 1
    float Dx = 0;       // S's rounded pixel position minus V's pixel position
    float Dy = 0;
    int32_t Distance = 0;  // whole pixels
};

}  // namespace play
