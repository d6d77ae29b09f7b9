/*
 * Converts between the editor's state and the map file's structure, and empties the state. Ground
 * travels as one character per vertex, object rows as their texts. A row's name and id are not
 * stored in the file; loading makes them anew from the type list and the row's position.
 */
#include "editor/core/map_io.h"

#include <string>

#include "editor/core/object_list.h"
#include "runtime/core/decimal.h"

namespace editor {

void ClearMap(EditorMap& map) {
    map.Rows.clear();
    // Filled rather than cleared, because At relies on both grids keeping their full size.
    std::fill(map.Terrain.begin(), map.Terrain.end(), kSand);
    std::fill(map.Objects.begin(), map.Objects.end(), 0);
    map.TaskText.clear();
    map.BackgroundText.clear();
    map.ScriptText.clear();
}

mapfile::MapFile ToMapFile(const EditorMap& map) {
    mapfile::MapFile file;
    file.TaskText = {map.TaskText};
    file.BackgroundText = {map.BackgroundText};
    file.Script = {map.ScriptText};
    file.Width = map.Width;
    file.Height = map.Height;
    // x is the outer loop, so the characters run column by column: vertex (x, y) lands at x *
    // Height + y, and code 2 is written as '2'.
    for (int32_t x = 0; x < map.Width && x < kGridSize; ++x)
        for (int32_t y = 0; y < map.Height && y < kGridSize; ++y)
            file.Ground += static_cast<char>('0' + At(map.Terrain, x, y));
    // The fields are matched by position, and Gr comes after X and Y here, unlike in ObjectRow.
    for (const ObjectRow& row : map.Rows) file.Objects.push_back({row.ArtNr, row.X, row.Y, row.Gr, row.Zeit});
    return file;
}

void LoadMap(EditorMap& map, const mapfile::MapFile& file, std::string_view path, const TypeList& types) {
    map.Rows.clear();
    // A copy with backslashes only, so that the folder test below works for either kind of
    // separator.
    std::string folder(path);
    for (char& c : folder)
        if (c == '/') c = '\\';
    // A map from any other folder counts as Mission, so exactly one of the two flags is set after
    // loading.
    map.Sofortkampf = folder.find("DATEN\\KARTEN\\Sofortkampf") != std::string::npos;
    map.Mission = !map.Sofortkampf;
    map.TaskText = mapfile::JoinLines(file.TaskText);
    map.BackgroundText = mapfile::JoinLines(file.BackgroundText);
    map.Width = file.Width;
    map.Height = file.Height;
    // Old marks must be gone before the rows set theirs below.
    for (int32_t x = 0; x < file.Width && x < kGridSize; ++x)
        for (int32_t y = 0; y < file.Height && y < kGridSize; ++y) {
            At(map.Terrain, x, y) = mapfile::GroundCode(file, x, y);
            At(map.Objects, x, y) = 0;
        }
    for (const mapfile::MapObjectLine& line : file.Objects) {
        int32_t id = rt::ParseDecimal(line.ItemId);
        // RowId gets the size before the push, which is the new row's index; this is why the rows
        // were cleared first.
        map.Rows.push_back(
            {line.ItemId, types.Name(id), line.Player, line.X, line.Y, line.Delay, RowId(map.Rows.size())});
        // A position off the grid keeps its row but leaves no mark; of two rows on one cell, the
        // later one shows.
        MarkCell(map, rt::ParseDecimal(line.X), rt::ParseDecimal(line.Y), id);
    }
    map.ScriptText = mapfile::JoinLines(file.Script);
}

}  // namespace editor
