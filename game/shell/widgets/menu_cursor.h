// The menus' own mouse cursor, in screen pixels.
#pragma once

#include <cstdint>

#include "game/assets/pictures.h"
#include "game/shell/widgets/menu_frame.h"
#include "runtime/media/screen.h"

namespace shell {

// Moves by the mouse movement times Maus tenths (truncated toward zero), kept on the screen.
void MoveMenuCursor(MenuFrame& menu, int32_t dx, int32_t dy, int32_t maus, int32_t screenWidth,
                    int32_t screenHeight);

// The cursor picture, then the arrow half transparent over it, both 32 design units square.
void DrawMenuCursor(rt::Screen& screen, const MenuFrame& menu, float screenScale);

}  // namespace shell
