// Binary digits of a number, as the computer player's control mask is read.
#pragma once

#include <cstdint>
#include <string>

namespace game {

// Most significant digit first, no leading zeros; "0" for 0. A negative number gives its 32 bits.
std::string BinStr(int32_t n);

}  // namespace game
