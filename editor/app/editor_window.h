// Building the editor's window and showing its state in the controls.
#pragma once

#include "editor/core/editor_map.h"
#include "editor/core/object_list.h"
#include "editor/core/type_list.h"

namespace editor {

// The window, the menus and the controls in their order, with the type list's entries.
void BuildWindow(const TypeList& types);

// The object list as the map holds it, with the given row selected (-1 none).
void ShowRows(const EditorMap& map, int32_t selected);
// Everything a read map or "Neu" changes: the rows (none selected), the texts, the game type, the size.
void ShowMap(const EditorMap& map);
void ShowSize(const EditorMap& map);
// The texts and the game type as the controls hold them now.
void TakeTexts(EditorMap& map);

// What the type list, the player list and the delay field give a placed or changed object.
Placement CurrentPlacement(const TypeList& types);

}  // namespace editor
