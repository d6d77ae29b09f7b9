// The editor program: its window with menus and controls, and the main loop of one pass per window message.
#pragma once

#include <string>

#include "editor/app/view_pictures.h"
#include "editor/core/editor_map.h"
#include "editor/core/map_view_state.h"
#include "editor/core/type_list.h"

namespace editor {

struct Program {
    EditorMap Map;
    TypeList Types;
    ViewState View;
    ViewPictures Pictures;
    std::string InstallFolder;
};

// Start-up: the type list, the install folder, the window and its controls, the map view's pictures.
void StartEditor(Program& program);
// The main loop; it ends the program when the window is closed or "Beenden" is chosen.
[[noreturn]] void RunEditor(Program& program);

}  // namespace editor
