// The menu framework's state from frame to frame: the screen's items, what the cursor hovers, the held
// click, the letters of the typewriter reveal and the phase of the colour wave.
#pragma once

#include <cstdint>
#include <string>

#include "game/shell/widgets/menu_items.h"

namespace shell {

inline constexpr int32_t kWaveStep = 3;  // degrees WavePhase moves a frame

struct MenuFrame {
    MenuItemList MenuItems;
    int32_t HoverTarget = kNoTarget;  // found by the last item pass
    int32_t PreviousHover = kNoTarget;
    MenuItemKind HoverKind = MenuItemKind::Title;
    int32_t ClickRepeatCounter = 0;  // frames the left button has been held
    int32_t LettersDrawn = 0;        // letters counted by the current item pass
    int32_t WavePhase = 0;           // + kWaveStep a frame: colour wave, hover wobble, cursor blink
    // The menu's cursor, in screen pixels.
    int32_t MouseX = 0;
    int32_t MouseY = 0;
    // Captions that screens put together from settings are built here, so a frame allocates nothing.
    std::string Caption;
};

}  // namespace shell
