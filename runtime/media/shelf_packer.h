// Places rectangles on a square page in shelves: left to right along a shelf as high as its highest piece,
// shelf under shelf.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/media/draw_types.h"

namespace rt {

class ShelfPacker {
  public:
    explicit ShelfPacker(int32_t side) : side_(side) {}

    // The top-left corner for a w x h rectangle, or nothing when the page has no room left for it.
    std::optional<Point> Place(int32_t w, int32_t h);

  private:
    int32_t side_;
    int32_t x_ = 0;      // where the current shelf goes on
    int32_t y_ = 0;      // the current shelf's top
    int32_t shelf_ = 0;  // its height so far
};

}  // namespace rt
