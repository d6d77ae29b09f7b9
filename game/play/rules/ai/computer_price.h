// What the computer player pays for an item: the list price scaled by the difficulty, 4/3 of it at 1, the
// price itself at 2 and 2/3 of it at 3.
#pragma once

#include <cstdint>

namespace play {

int32_t ComputerPrice(int32_t listPrice, int32_t difficulty);

}  // namespace play
