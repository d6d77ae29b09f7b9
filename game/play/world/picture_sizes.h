// Picture sizes by picture number, as far as the world needs them: a unit's or building's Width and
// Height come from the picture of its Type. The graphics loader fills the table; numbers outside it
// read as 0 x 0.
#pragma once

#include <array>
#include <cstdint>

namespace play {

// No picture of the catalogue is wider or higher: the letter strip of the widest screen, 1440 x 20. A
// dying object throws fire by the square of its width, so sizes from outside are bounded to this.
inline constexpr int32_t kLargestPictureSide = 1440;

struct PictureSize {
    int32_t Width = 0;
    int32_t Height = 0;
};

struct PictureSizeTable {
    static constexpr int32_t kCount = 10000;  // every number of the picture catalogue
    std::array<PictureSize, kCount> Sizes{};

    void Set(int32_t number, int32_t width, int32_t height) {
        if (number >= 0 && number < kCount) Sizes[number] = {width, height};
    }
    PictureSize Get(int32_t number) const {
        return number >= 0 && number < kCount ? Sizes[number] : PictureSize{};
    }
};

}  // namespace play
