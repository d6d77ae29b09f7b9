// The distance between two points.
#pragma once

#include <cstdint>

namespace game {

float Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

}  // namespace game
