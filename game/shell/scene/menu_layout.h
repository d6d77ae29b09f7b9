// The screen size and design scale that the menu's background and ticker are laid out by.
#pragma once

#include <cstdint>

namespace shell {

struct MenuLayout {
    int32_t ScreenWidth = 1024;
    int32_t ScreenHeight = 768;
    float ScreenScale = 1.0f;  // ScreenWidth / 1024
};

}  // namespace shell
