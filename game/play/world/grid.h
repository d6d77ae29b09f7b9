// The 257 x 257 map grids, indexed (x, y) with x and y from 0 to 256.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace play {

inline constexpr int32_t kGridSize = 257;
inline constexpr int32_t kGridCells = kGridSize * kGridSize;

// Cells are stored row by row, so ascending indices follow the scan order of the map (rows outer).
constexpr int32_t CellIndex(int32_t x, int32_t y) {
    return y * kGridSize + x;
}
constexpr bool IsInsideGrid(int64_t x, int64_t y) {
    return x >= 0 && x < kGridSize && y >= 0 && y < kGridSize;
}
constexpr int32_t ClampToGrid(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, kGridSize - 1));
}

template <class T>
struct Grid {
    std::array<T, kGridCells> Cells{};

    T& operator()(int32_t x, int32_t y) { return Cells[CellIndex(x, y)]; }
    const T& operator()(int32_t x, int32_t y) const { return Cells[CellIndex(x, y)]; }
    void Fill(T value) { Cells.fill(value); }
};

// The free area of a map, cells 1 .. MapWidth - 2 and 1 .. MapHeight - 2, kept off the grid's outer ring
// whatever the map size says.
inline void FillInnerArea(Grid<int32_t>& grid, int32_t mapWidth, int32_t mapHeight, int32_t value) {
    int32_t lastX = std::min(mapWidth - 2, kGridSize - 2);
    int32_t lastY = std::min(mapHeight - 2, kGridSize - 2);
    for (int32_t y = 1; y <= lastY; ++y) {
        for (int32_t x = 1; x <= lastX; ++x) grid(x, y) = value;
    }
}

}  // namespace play
