// The installation folder that the editor's dialogs start in.
#pragma once

#include <string>

namespace editor {

// Line 1 of "Installationsort.ini" (created empty when missing) when it names the installation whose data
// folder holds this program; otherwise, as when the file is missing or empty or was left by an installation
// that has since been moved or copied, the folder above the program's own folder. Ends in a separator.
std::string EditorInstallFolder();

}  // namespace editor
