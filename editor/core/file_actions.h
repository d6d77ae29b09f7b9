// The menu items that read and write files: "Öffen", "Speichern" with its checks, "Bild als Karte öffen".
#pragma once

#include <string>
#include <string_view>

#include "editor/core/editor_map.h"
#include "editor/core/type_list.h"

namespace editor {

// Each returns whether the map changed. A chosen map file that cannot be read whole is reported in a
// "FEHLER" box and changes nothing.
bool OpenMap(EditorMap& map, std::string_view installFolder, const TypeList& types);
bool ImportPictureFile(EditorMap& map, std::string_view installFolder);

enum class SaveOutcome { Reported, Cancelled, Written, Failed };
// The checks; with a fault the "Bericht" box, else the save dialog of the game type's folder and the file.
// A file that cannot be written is reported in a "FEHLER" box; the map stays as it is.
SaveOutcome SaveMap(const EditorMap& map, std::string_view installFolder);

}  // namespace editor
