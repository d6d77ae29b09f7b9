#include "game/common/bin_str.h"

#include <algorithm>

namespace game {

std::string BinStr(int32_t n) {
    auto bits = static_cast<uint32_t>(n);
    std::string out;
    do {
        out += static_cast<char>('0' + (bits & 1u));
        bits >>= 1;
    } while (bits != 0);
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace game
