// The units of the world bucketed by the map cell they stand in, for rules that look at the units around a
// place without walking the whole list. The units of a rectangle of cells come in list order, so such a rule
// does exactly what a walk over the list that tests every unit would do.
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
    // Moves entry k to the cell of its unit's position.
    void Follow(int32_t k);

    int32_t width_ = 1;
    int32_t height_ = 1;
    std::vector<int32_t> heads_;  // first entry of each cell, row by row
    std::vector<Entry> entries_;  // in list order
    std::vector<int32_t> found_;
};

}  // namespace play
