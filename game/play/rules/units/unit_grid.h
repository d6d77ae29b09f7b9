// The units of a pass by their place on the map, in squares of 64 pixels, kept up to date as they move: the
// neighbour pass visits only the units near the current one and its target search goes outwards ring by
// ring; a shot settles only with the units near it. A unit is known by its index in the pass's order;
// units without a finite place are left out (no distance to them is near).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/play/world/records.h"

namespace play {

class UnitGrid {
  public:
    static constexpr int32_t kSquarePixels = 64;
    static constexpr int32_t kSquares = 129;  // the 257 cells of the map grids, 32 pixels each

    // The units of order, with their places now; a null entry is no unit.
    void Build(std::span<UnitRecord* const> order);
    // The unit at index has moved, or has left the pass (its entry is null).
    void Update(int32_t index);

    // The square of a pixel coordinate, kept within the grid; places beyond it fall into its border squares.
    static int32_t SquareOf(float pixels);
    // Whether a pixel point lies inside the squares, where the rings' distances hold.
    static bool IsInside(float x, float y);
    // The indices in the squares from (x0, y0) to (x1, y1), the corners' squares included, in no order.
    void Collect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, std::vector<int32_t>& out) const;
    // The indices in the squares at Chebyshev distance ring from square (cx, cy); false when the ring lies
    // wholly outside the grid.
    bool CollectRing(int32_t cx, int32_t cy, int32_t ring, std::vector<int32_t>& out) const;

    // The largest unit radius of the pass, for the reach of a push.
    int32_t LargestRadius() const { return largestRadius_; }
    // Whether a unit's id rounds to 0: such a candidate would end every later offer of the target scan.
    bool HasIdZero() const { return hasIdZero_; }

  private:
    void Insert(int32_t index, int32_t square);
    void Take(int32_t index);

    std::span<UnitRecord* const> order_;
    std::vector<std::vector<int32_t>> squares_ = std::vector<std::vector<int32_t>>(kSquares * kSquares);
    std::vector<int32_t> squareOf_;  // by index; -1 when the unit is not in the grid
    int32_t largestRadius_ = 0;
    bool hasIdZero_ = false;
};

}  // namespace play
