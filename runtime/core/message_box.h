// Message boxes. Headless runs trace them and take their answer from ZORVAK_ANSWERS.
#pragma once

#include <string_view>

namespace rt {

enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class BoxResult { Ok, Cancel, Yes, No };

// The screen layer (SDL) or the window layer (Qt) shows real boxes through this.
using MessageBoxBackend = BoxResult (*)(std::string_view title, std::string_view text, BoxButtons buttons);
void SetMessageBoxBackend(MessageBoxBackend backend);

// Shows a box with Windows-1252 title and text and returns the button chosen.
BoxResult ShowMessageBox(std::string_view title, std::string_view text, BoxButtons buttons = BoxButtons::Ok);

}  // namespace rt
