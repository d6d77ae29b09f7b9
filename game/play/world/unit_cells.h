// The units of the world bucketed by the map cell they stand in, for rules that look at the units around a
// place without walking the whole list: the building phase's push-out, the rock push-out, the unit pass's
// neighbours and target search, the shots. The units of a rectangle of cells come in list order, so such a
// rule does exactly what a walk over the list that tests every unit would do. A unit is also known by its
// entry number, its place in the list when the index was built.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/play/world/world.h"

namespace play {

class UnitCells {
  public:
    // Buckets every unit of the list, in list order. A position beyond the map counts in the nearest cell
    // of its edge; one that is no number in cell (0, 0). The index stays valid while no unit is deleted.
    void Build(World& world);
    // A unit added at the end of the list.
    void Append(UnitRecord& unit);
    // Entry k's unit has moved: it goes to the cell of its position now.
    void Update(int32_t k) { Follow(k); }
    // Entry k's unit has left the list; its entry stays, with no unit.
    void Remove(int32_t k);

    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    UnitRecord* Unit(int32_t k) const { return entries_[static_cast<size_t>(k)].Unit; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    // Appends the entries of the cells in the columns x0 to x1 and rows y0 to y1, limits clamped as in
    // ForEachIn, in list order.
    void Collect(int64_t x0, int64_t y0, int64_t x1, int64_t y1, std::vector<int32_t>& out) const;
    // Appends the entries of the cells at Chebyshev distance ring from cell (cx, cy), unclamped, in no
    // order; false when the whole ring lies beyond the map.
    bool CollectRing(int32_t cx, int32_t cy, int32_t ring, std::vector<int32_t>& out) const;

    // Calls visit(unit) for the units whose cell lies in the columns x0 to x1 and the rows y0 to y1 (limits
    // included; a limit beyond the map counts as its nearest edge, as positions do), in list order. visit
    // may move the unit it is given: the unit's cell follows its position afterwards.
    template <class Visit>
    void ForEachIn(int64_t x0, int64_t y0, int64_t x1, int64_t y1, Visit visit) {
        Gather(x0, y0, x1, y1);
        for (const int32_t k : found_) {
            visit(*entries_[static_cast<size_t>(k)].Unit);
            Follow(k);
        }
    }

  private:
    static constexpr int32_t kNone = -1;
    struct Entry {
        UnitRecord* Unit = nullptr;
        int32_t Cell = 0;
        int32_t Prev = kNone;  // within the entry's cell
        int32_t Next = kNone;
    };

    int32_t ClampX(int64_t x) const { return static_cast<int32_t>(std::clamp<int64_t>(x, 0, width_ - 1)); }
    int32_t ClampY(int64_t y) const { return static_cast<int32_t>(std::clamp<int64_t>(y, 0, height_ - 1)); }
    int32_t CellOf(const UnitRecord& unit) const;
    void Link(int32_t k);
    void Unlink(int32_t k);
    // found_ := the entries of the rectangle, in list order.
    void Gather(int64_t x0, int64_t y0, int64_t x1, int64_t y1);
    void AppendCells(int32_t x0, int32_t y0, int32_t x1, int32_t y1, std::vector<int32_t>& out) const;
    // Moves entry k to the cell of its unit's position.
    void Follow(int32_t k);

    int32_t width_ = 1;
    int32_t height_ = 1;
    std::vector<int32_t> heads_;  // first entry of each cell, row by row
    std::vector<Entry> entries_;  // in list order
    std::vector<int32_t> found_;
};

}  // namespace play
