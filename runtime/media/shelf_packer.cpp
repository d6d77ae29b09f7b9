#include "runtime/media/shelf_packer.h"

#include <algorithm>

namespace rt {

std::optional<Point> ShelfPacker::Place(int32_t w, int32_t h) {
    if (w <= 0 || h <= 0 || w > side_ || h > side_) return std::nullopt;
    if (x_ + w > side_) {
        y_ += shelf_;
        x_ = 0;
        shelf_ = 0;
    }
    if (y_ + h > side_) return std::nullopt;
    const Point at{x_, y_};
    x_ += w;
    shelf_ = std::max(shelf_, h);
    return at;
}

}  // namespace rt
