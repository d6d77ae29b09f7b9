// The object list's edits: placing on a cell, "Löschen", "Ändern", and what selecting a row shows.
#pragma once

#include <cstdint>
#include <string>

#include "editor/core/editor_map.h"

namespace editor {

// What the controls give a placed or changed object: the selected type, the player list's text ("Gr") and
// the delay field 221 ("Zeit").
struct Placement {
    int32_t ItemId = 0;
    std::string Element, Gr, Zeit;
};

// "#ID" of row i (from 0): 100010 + 10 i.
std::string RowId(size_t row);

// Marks (or with 0 clears) the object grid at cell (x, y); only cells 1 to 161 each way.
void MarkCell(EditorMap& map, int32_t x, int32_t y, int32_t itemId);

// Every row on cell (cx, cy) takes the placement; without one a row is added at the end.
void PlaceObject(EditorMap& map, int32_t cx, int32_t cy, const Placement& what);
// Removes the row, clears its cell and numbers the rows again; a row that does not exist changes nothing.
void DeleteRow(EditorMap& map, int32_t row);
// The row takes the placement and the cell typed into the fields 231 and 241; "#ID" stays.
void ChangeRow(EditorMap& map, int32_t row, const Placement& what, const std::string& x,
               const std::string& y);

// The view's scroll that centres the cell of a row: 300 - 30 x across and 300 - 30 y down.
int32_t CentringScroll(const std::string& cell);

}  // namespace editor
