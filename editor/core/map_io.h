// The editor's map between its own state and the map file.
#pragma once

#include <string_view>

#include "editor/core/editor_map.h"
#include "editor/core/type_list.h"
#include "mapfile/map_file.h"

namespace editor {

// The map file of the editor's state: the texts, W x H of the ground, one object line per row.
mapfile::MapFile ToMapFile(const EditorMap& map);

// Takes a map read from path into the editor: the object list anew with names and "#ID"s, the game type from
// the path's folder, the texts, the size, the ground of W x H (other vertices keep theirs) with its object
// grid cleared and then marked by the rows.
void LoadMap(EditorMap& map, const mapfile::MapFile& file, std::string_view path, const TypeList& types);

}  // namespace editor
