#include "game/play/world/unit_cells.h"

#include <algorithm>
#include <cstddef>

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

void UnitCells::Remove(int32_t k) {
    Entry& e = entries_[static_cast<size_t>(k)];
    if (e.Unit == nullptr) return;
    Unlink(k);
    e.Unit = nullptr;
}

void UnitCells::AppendCells(int32_t x0, int32_t y0, int32_t x1, int32_t y1, std::vector<int32_t>& out) const {
    for (int32_t y = std::max(y0, 0); y <= std::min(y1, height_ - 1); ++y)
        for (int32_t x = std::max(x0, 0); x <= std::min(x1, width_ - 1); ++x)
            for (int32_t k = heads_[static_cast<size_t>(y * width_ + x)]; k != kNone;
                 k = entries_[static_cast<size_t>(k)].Next)
                out.push_back(k);
}

void UnitCells::Collect(int64_t x0, int64_t y0, int64_t x1, int64_t y1, std::vector<int32_t>& out) const {
    const size_t from = out.size();
    // Clamped like the positions, so a rectangle beyond the edge holds the units beyond it.
    AppendCells(ClampX(x0), ClampY(y0), ClampX(x1), ClampY(y1), out);
    // Entries stand in list order.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(from), out.end());
}

bool UnitCells::CollectRing(int32_t cx, int32_t cy, int32_t ring, std::vector<int32_t>& out) const {
    if (cx - ring < 0 && cy - ring < 0 && cx + ring >= width_ && cy + ring >= height_) return false;
    if (ring == 0) {
        AppendCells(cx, cy, cx, cy, out);
        return true;
    }
    AppendCells(cx - ring, cy - ring, cx + ring, cy - ring, out);
    AppendCells(cx - ring, cy + ring, cx + ring, cy + ring, out);
    AppendCells(cx - ring, cy - ring + 1, cx - ring, cy + ring - 1, out);
    AppendCells(cx + ring, cy - ring + 1, cx + ring, cy + ring - 1, out);
    return true;
}

void UnitCells::Gather(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    found_.clear();
    Collect(x0, y0, x1, y1, found_);
}

void UnitCells::Follow(int32_t k) {
    Entry& e = entries_[static_cast<size_t>(k)];
    if (e.Unit == nullptr) return;
    const int32_t cell = CellOf(*e.Unit);
    if (cell == e.Cell) return;
    Unlink(k);
    e.Cell = cell;
    Link(k);
}

}  // namespace play
