// PathStrings: for each cell the path search reached, the cells from the start up to the cell it was
// entered from. Each cell keeps only that link, so a search writes no strings; Text() spells a chain out.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/play/world/grid.h"

namespace play {

struct PathStringGrid {
    // The cell each cell was entered from, -1 for an empty string. The links form a tree rooted at the
    // start. The destination may be entered again and again (the last entry counts) and may be the
    // start itself, so its link is kept apart from the tree.
    std::array<int32_t, kGridCells> From;
    int32_t Destination = -1;
    int32_t DestinationFrom = -1;

    PathStringGrid() { Clear(); }
    // Every cell empty.
    void Clear(int32_t destination = -1);
    std::string Text(int32_t x, int32_t y) const;
    // Appends the text of the destination followed by the destination cell itself.
    void AppendDestinationPath(std::string& out) const;
};

}  // namespace play
