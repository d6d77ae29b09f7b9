#include "game/common/distance.h"

#include "runtime/core/numbers.h"

namespace game {

float Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Differences taken wide: far-apart points must not overflow.
    auto dx = static_cast<double>(int64_t{x1} - x2);
    auto dy = static_cast<double>(int64_t{y1} - y2);
    return rt::SqrtF(dx * dx + dy * dy);
}

}  // namespace game
