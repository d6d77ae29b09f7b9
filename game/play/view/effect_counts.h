// How many effects a unit or a building adds in one frame: every count is bounded, whatever the picture
// size, the game speed or the hit points that came from outside.
#pragma once

#include <algorithm>
#include <cstdint>

#include "runtime/core/numbers.h"

namespace play {

// Above every count of the shipped objects (a dying 3 x 3 building throws 90 fire particles a frame).
inline constexpr int32_t kMostEffectsPerKind = 100;

inline int32_t Bounded(int32_t count) {
    return std::min(count, kMostEffectsPerKind);
}

// A dying object throws fire by the square of its picture's width: perCell particles for each 64 x 64.
inline int32_t DyingFireCount(int32_t width, float perCell) {
    const float side = static_cast<float>(width) / 64;
    return Bounded(rt::Round(side * side * perCell));
}

// A badly damaged object smokes in one frame of Round(Hp / MaxHp x 10) + 2. The sum is taken in 64 bits:
// hit points from outside may round the share to the end of the range.
inline bool SmokesThisFrame(float hp, float maxHp) {
    return rt::Random(rt::Saturate(int64_t{rt::Round(hp / maxHp * 10)} + 1)) == 0;
}

}  // namespace play
