#include "game/play/rules/units/unit_cells.h"

#include <algorithm>

#include "runtime/core/numbers.h"

namespace play {

void UnitCells::Build(World& world) {
    // The map size comes from files: the buckets keep within the grids whatever it says.
    width_ = std::clamp(world.MapWidth, 1, kGridSize);
    height_ = std::clamp(world.MapHeight, 1, kGridSize);
    heads_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), kNone);
    entries_.clear();
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) Append(world.Units.Current());
}

void UnitCells::Append(UnitRecord& unit) {
    entries_.push_back({.Unit = &unit, .Cell = CellOf(unit)});
    Link(static_cast<int32_t>(entries_.size() - 1));
}

int32_t UnitCells::CellOf(const UnitRecord& unit) const {
    return ClampY(rt::Floor(unit.Y)) * width_ + ClampX(rt::Floor(unit.X));
}

void UnitCells::Link(int32_t k) {
    Entry& e = entries_[static_cast<size_t>(k)];
    int32_t& head = heads_[static_cast<size_t>(e.Cell)];
    e.Prev = kNone;
    e.Next = head;
    if (head != kNone) entries_[static_cast<size_t>(head)].Prev = k;
    head = k;
}

void UnitCells::Unlink(int32_t k) {
    const Entry& e = entries_[static_cast<size_t>(k)];
    if (e.Prev != kNone)
        entries_[static_cast<size_t>(e.Prev)].Next = e.Next;
    else
        heads_[static_cast<size_t>(e.Cell)] = e.Next;
    if (e.Next != kNone) entries_[static_cast<size_t>(e.Next)].Prev = e.Prev;
}

void UnitCells::Gather(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    found_.clear();
    // Clamped like the positions, so a rectangle beyond the edge holds the units beyond it.
    const int32_t lastY = ClampY(y1);
    const int32_t lastX = ClampX(x1);
    for (int32_t y = ClampY(y0); y <= lastY; ++y)
        for (int32_t x = ClampX(x0); x <= lastX; ++x)
            for (int32_t k = heads_[static_cast<size_t>(y * width_ + x)]; k != kNone;
                 k = entries_[static_cast<size_t>(k)].Next)
                found_.push_back(k);
    // Entries stand in list order.
    std::sort(found_.begin(), found_.end());
}

void UnitCells::Follow(int32_t k) {
    Entry& e = entries_[static_cast<size_t>(k)];
    const int32_t cell = CellOf(*e.Unit);
    if (cell == e.Cell) return;
    Unlink(k);
    e.Cell = cell;
    Link(k);
}

}  // namespace play
