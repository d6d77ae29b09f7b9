// Message boxes of the game as SDL dialogs.
#pragma once

#include <string_view>

#include "runtime/core/message_box.h"

namespace rt {

BoxResult ShowSdlMessageBox(std::string_view title, std::string_view text, BoxButtons buttons);

}  // namespace rt
