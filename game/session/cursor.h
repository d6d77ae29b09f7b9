// The game's own mouse cursor, in screen pixels and in design units.
#pragma once

#include <cstdint>

#include "runtime/core/numbers.h"

namespace game {

struct Cursor {
    int32_t CursorPixelX = 0;  // 0 to ScreenWidth
    int32_t CursorPixelY = 0;
    int32_t MouseX = 0;  // design units
    int32_t MouseY = 0;
};

// A freshly loaded game starts with the cursor in the middle of the screen, in both copies.
inline void CentreCursor(Cursor& cursor, int32_t screenWidth, int32_t screenHeight) {
    cursor.CursorPixelX = cursor.MouseX = rt::Half(screenWidth);
    cursor.CursorPixelY = cursor.MouseY = rt::Half(screenHeight);
}

}  // namespace game
