// The system-text fonts of the menus, the story, the ticker and the statistics table.
#pragma once

#include <cstdint>

#include "runtime/media/screen.h"

namespace game {

struct Fonts {
    int32_t MenuFontSize = 22;  // design size of the menu font
    int32_t MenuFont = rt::kDefaultFont;
    int32_t StoryFont = rt::kDefaultFont;
    int32_t TickerFont = rt::kDefaultFont;
    int32_t TableFont = rt::kDefaultFont;
};

}  // namespace game
