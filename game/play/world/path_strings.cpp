#include "game/play/world/path_strings.h"

#include <algorithm>

#include "game/play/world/path_code.h"

namespace play {
namespace {

void AppendChain(const PathStringGrid& grid, std::string& out, int32_t from) {
    size_t begin = out.size();
    // The bound only guards against links set by hand.
    for (int32_t c = from, steps = 0; c >= 0 && steps < kGridCells; c = grid.From[c], ++steps) {
        AppendCell(out, c % kGridSize, c / kGridSize);
    }
    // Collected from the cell back to the start: reverse the pairs, keeping each pair's order.
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(begin), out.end());
    for (size_t i = begin; i + 1 < out.size(); i += 2) std::swap(out[i], out[i + 1]);
}

}  // namespace

void PathStringGrid::Clear(int32_t destination) {
    From.fill(-1);
    Destination = destination;
    DestinationFrom = -1;
}

std::string PathStringGrid::Text(int32_t x, int32_t y) const {
    std::string out;
    if (!IsInsideGrid(x, y)) return out;
    int32_t cell = CellIndex(x, y);
    AppendChain(*this, out, cell == Destination ? DestinationFrom : From[cell]);
    return out;
}

void PathStringGrid::AppendDestinationPath(std::string& out) const {
    if (Destination < 0) return;
    AppendChain(*this, out, DestinationFrom);
    AppendCell(out, Destination % kGridSize, Destination / kGridSize);
}

}  // namespace play
