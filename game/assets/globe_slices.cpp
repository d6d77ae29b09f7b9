#include "game/assets/globe_slices.h"

#include <algorithm>

namespace game {

rt::Rect GlobeSliceRect(int32_t row, int32_t column) {
    int32_t top = 0;
    for (int32_t r = 0; r < row; ++r) top += kGlobeRowHeights[static_cast<size_t>(r)];
    return {kGlobeSliceWidth * column, top, kGlobeSliceWidth, kGlobeRowHeights[static_cast<size_t>(row)]};
}

rt::Image CutGlobeSlice(const rt::Image& texture, int32_t row, int32_t column) {
    const rt::Rect part = GlobeSliceRect(row, column);
    rt::Image slice(part.w, part.h, rt::Argb(0, 0, 0));
    const int32_t width = std::clamp(texture.width - part.x, 0, part.w);
    if (width == 0) return slice;
    for (int32_t y = 0; y < part.h && part.y + y < texture.height; ++y) {
        const auto from =
            texture.pixels.begin() + static_cast<ptrdiff_t>(part.y + y) * texture.width + part.x;
        std::copy(from, from + width, slice.pixels.begin() + static_cast<ptrdiff_t>(y) * part.w);
    }
    return slice;
}

}  // namespace game
