// Message boxes of the game as SDL dialogs.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/core/message_box.h"

namespace rt {

struct SdlBoxChoice {
    BoxResult result;
    const char* label;
};
// The buttons of a box from left to right, captioned in the programs' German.
std::vector<SdlBoxChoice> SdlBoxChoices(BoxButtons buttons);

BoxResult ShowSdlMessageBox(std::string_view title, std::string_view text, BoxButtons buttons);

}  // namespace rt
