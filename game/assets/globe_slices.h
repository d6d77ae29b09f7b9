// The menu globe's texture cut into 37 columns of 24 pixels and 19 rows of fixed heights; each piece
// becomes a picture of its own with its 3D sprite.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/core/image.h"
#include "runtime/media/draw_types.h"

namespace game {

inline constexpr int32_t kGlobeColumns = 37;
inline constexpr int32_t kGlobeRows = 19;
inline constexpr int32_t kGlobeSliceWidth = 24;
// The first eighteen add up to the texture's 432 rows; the last row lies below it.
inline constexpr std::array<int32_t, kGlobeRows> kGlobeRowHeights = {12, 16, 20, 20, 24, 28, 32, 32, 32, 32,
                                                                     32, 32, 28, 24, 20, 20, 16, 12, 1};

constexpr int32_t GlobeSliceNumber(int32_t row, int32_t column) {
    return 5000 + 100 * row + column;
}

// The part of the texture that slice (row, column) shows.
rt::Rect GlobeSliceRect(int32_t row, int32_t column);
// That part as a picture of its own; what lies outside the texture is black.
rt::Image CutGlobeSlice(const rt::Image& texture, int32_t row, int32_t column);

}  // namespace game
