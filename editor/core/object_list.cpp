#include "editor/core/object_list.h"

#include <string>
#include <utility>

#include "mapfile/map_file.h"
#include "runtime/core/decimal.h"
#include "runtime/core/numbers.h"

namespace editor {
namespace {

// Compares texts, so a row whose X reads "07" does not lie on cell 7.
bool OnCell(const ObjectRow& row, int32_t cx, int32_t cy) {
    return row.X == std::to_string(cx) && row.Y == std::to_string(cy);
}

// Leaves position and id alone; the callers see to those.
void Take(ObjectRow& row, const Placement& what) {
    row.ArtNr = std::to_string(what.ItemId);
    row.Element = what.Element;
    row.Gr = what.Gr;
    row.Zeit = what.Zeit;
}

bool Exists(const EditorMap& map, int32_t row) {
    return row >= 0 && row < static_cast<int32_t>(map.Rows.size());
}

}  // namespace

std::string RowId(size_t row) {
    return std::to_string(mapfile::MapObjectId(row + 1));
}

// Cell 1 marks vertex 0 and cell 161 vertex 160. Anything outside is ignored, so callers may pass
// numbers parsed from a row's text; an itemId of 0 removes the mark.
void MarkCell(EditorMap& map, int32_t x, int32_t y, int32_t itemId) {
    if (x >= 1 && y >= 1 && x <= kGridSize && y <= kGridSize) At(map.Objects, x - 1, y - 1) = itemId;
}

void PlaceObject(EditorMap& map, int32_t cx, int32_t cy, const Placement& what) {
    bool matched = false;
    // No break after a match: every row on the cell takes the new values.
    for (ObjectRow& row : map.Rows)
        if (OnCell(row, cx, cy)) {
            Take(row, what);
            matched = true;
        }
    if (!matched) {
        ObjectRow row;
        Take(row, what);
        row.X = std::to_string(cx);
        row.Y = std::to_string(cy);
        row.Id = RowId(map.Rows.size());
        map.Rows.push_back(std::move(row));
    }
    MarkCell(map, cx, cy, what.ItemId);
}

void DeleteRow(EditorMap& map, int32_t row) {
    if (!Exists(map, row)) return;
    const ObjectRow& gone = map.Rows[row];
    // Must come before the erase, as gone refers to the element being removed.
    MarkCell(map, rt::ParseDecimal(gone.X), rt::ParseDecimal(gone.Y), 0);
    map.Rows.erase(map.Rows.begin() + row);
    // Rows behind the gap have moved up by one, so their ids are made again from the new
    // positions.
    for (size_t i = 0; i < map.Rows.size(); ++i) map.Rows[i].Id = RowId(i);
}

void ChangeRow(EditorMap& map, int32_t row, const Placement& what, const std::string& x,
               const std::string& y) {
    if (!Exists(map, row)) return;
    ObjectRow& r = map.Rows[row];
    // The old mark goes first. If the position stays the same, clearing it afterwards would wipe
    // out the new one.
    MarkCell(map, rt::ParseDecimal(r.X), rt::ParseDecimal(r.Y), 0);
    Take(r, what);
    r.X = x;
    r.Y = y;
    MarkCell(map, rt::ParseDecimal(x), rt::ParseDecimal(y), what.ItemId);
}

// Puts the cell at 300, the middle of the 600 pixel view: cell 31 gives 300 - 930 = -630, and 30 *
// 31 - 630 = 300. The product is taken in 64 bits because a large number in the text would
// overflow int32_t; Saturate then limits the result.
int32_t CentringScroll(const std::string& cell) {
    int64_t scroll = 300 - 30 * int64_t{rt::ParseDecimal(cell)};
    return rt::Saturate(scroll);
}

}  // namespace editor
