// File dialogs of the window programs. Headless runs trace them and take "path P" from ZORVAK_ANSWERS.
#pragma once

#include <string>
#include <string_view>

namespace rt::win {

enum class DialogKind { Open, Save, Folder };

// start: a program path whose last component may be a pattern ("DATEN\KARTEN\*.karte"); filter: "Text |
// *.ext". Returns the chosen program path (Windows-1252), empty when cancelled.
std::string FileDialog(DialogKind kind, std::string_view title, std::string_view start,
                       std::string_view filter);

}  // namespace rt::win
