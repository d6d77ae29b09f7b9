// What the editor edits: the ground and object grids of 161 x 161 vertices, the object list, the texts and
// the game type. The window shows it; the map file is written from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace editor {

// Vertices 0 to 160 each way; only 0..W-1 x 0..H-1 belong to the map.
constexpr int32_t kGridSize = 161;
constexpr int32_t kSand = 2;

// One row of the object list (202); every cell is the text it shows.
struct ObjectRow {
    std::string ArtNr, Element, Gr, X, Y, Zeit, Id;
    bool operator==(const ObjectRow&) const = default;
};

struct EditorMap {
    int32_t Width = 50;  // W, following the width slider
    int32_t Height = 50;
    // Ground codes (TerrainKind, 0 no kind; a map file's other bytes minus '0') and the ItemIds drawn at each
    // vertex, vertex (x, y) at x * kGridSize + y.
    std::vector<int32_t> Terrain = std::vector<int32_t>(kGridSize * kGridSize, kSand);
    std::vector<int32_t> Objects = std::vector<int32_t>(kGridSize * kGridSize, 0);
    std::vector<ObjectRow> Rows;
    // "Auftrag:", "Hintergrundinformationen:", "Befehle und Einstellungen der Mission:", with CR LF breaks.
    std::string TaskText, BackgroundText, ScriptText;
    bool Sofortkampf = false;  // the options 301 and 302
    bool Mission = false;
};

inline bool OnGrid(int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < kGridSize && y < kGridSize;
}
// Vertex (x, y) of a grid; callers keep to OnGrid.
inline int32_t& At(std::vector<int32_t>& grid, int32_t x, int32_t y) {
    return grid[static_cast<size_t>(x * kGridSize + y)];
}
inline int32_t At(const std::vector<int32_t>& grid, int32_t x, int32_t y) {
    return grid[static_cast<size_t>(x * kGridSize + y)];
}

// "Neu": no objects, all Sand, empty texts; size and game type stay.
void ClearMap(EditorMap& map);

}  // namespace editor
