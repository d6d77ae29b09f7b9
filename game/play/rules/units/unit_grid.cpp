#include "game/play/rules/units/unit_grid.h"

#include <algorithm>
#include <cmath>

#include "game/play/rules/units/unit_geometry.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

// The square of a unit's place, -1 when it has none.
int32_t PlaceSquare(const UnitRecord& u) {
    const float x = u.X * 32.0f;
    const float y = u.Y * 32.0f;
    if (!std::isfinite(x) || !std::isfinite(y)) return -1;
    return UnitGrid::SquareOf(y) * UnitGrid::kSquares + UnitGrid::SquareOf(x);
}

}  // namespace

int32_t UnitGrid::SquareOf(float pixels) {
    if (!(pixels >= 0)) return 0;
    const float square = pixels / kSquarePixels;
    return square >= kSquares - 1 ? kSquares - 1 : static_cast<int32_t>(square);
}

bool UnitGrid::IsInside(float x, float y) {
    constexpr float kEnd = static_cast<float>(kSquares * kSquarePixels);
    return x >= 0 && y >= 0 && x < kEnd && y < kEnd;
}

void UnitGrid::Build(std::span<UnitRecord* const> order) {
    for (std::vector<int32_t>& square : squares_) square.clear();
    order_ = order;
    squareOf_.assign(order.size(), -1);
    largestRadius_ = 0;
    hasIdZero_ = false;
    for (size_t i = 0; i < order.size(); ++i) {
        const UnitRecord* u = order[i];
        if (u == nullptr) continue;
        largestRadius_ = std::max(largestRadius_, UnitRadius(*u));
        hasIdZero_ = hasIdZero_ || rt::Round(u->Id) == 0;
        const int32_t square = PlaceSquare(*u);
        if (square >= 0) Insert(static_cast<int32_t>(i), square);
    }
}

void UnitGrid::Update(int32_t index) {
    const UnitRecord* u = order_[static_cast<size_t>(index)];
    const int32_t now = u == nullptr ? -1 : PlaceSquare(*u);
    if (now == squareOf_[static_cast<size_t>(index)]) return;
    Take(index);
    if (now >= 0) Insert(index, now);
}

void UnitGrid::Insert(int32_t index, int32_t square) {
    squares_[static_cast<size_t>(square)].push_back(index);
    squareOf_[static_cast<size_t>(index)] = square;
}

void UnitGrid::Take(int32_t index) {
    int32_t& square = squareOf_[static_cast<size_t>(index)];
    if (square < 0) return;
    std::vector<int32_t>& members = squares_[static_cast<size_t>(square)];
    const auto it = std::find(members.begin(), members.end(), index);
    *it = members.back();
    members.pop_back();
    square = -1;
}

void UnitGrid::Collect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, std::vector<int32_t>& out) const {
    for (int32_t y = std::max(y0, 0); y <= std::min(y1, kSquares - 1); ++y)
        for (int32_t x = std::max(x0, 0); x <= std::min(x1, kSquares - 1); ++x) {
            const std::vector<int32_t>& members = squares_[static_cast<size_t>(y * kSquares + x)];
            out.insert(out.end(), members.begin(), members.end());
        }
}

bool UnitGrid::CollectRing(int32_t cx, int32_t cy, int32_t ring, std::vector<int32_t>& out) const {
    if (cx - ring < 0 && cy - ring < 0 && cx + ring >= kSquares && cy + ring >= kSquares) return false;
    if (ring == 0) {
        Collect(cx, cy, cx, cy, out);
        return true;
    }
    Collect(cx - ring, cy - ring, cx + ring, cy - ring, out);  // top row
    Collect(cx - ring, cy + ring, cx + ring, cy + ring, out);  // bottom row
    Collect(cx - ring, cy - ring + 1, cx - ring, cy + ring - 1, out);
    Collect(cx + ring, cy - ring + 1, cx + ring, cy + ring - 1, out);
    return true;
}

}  // namespace play
