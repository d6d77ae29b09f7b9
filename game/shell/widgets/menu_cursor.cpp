#include "game/shell/widgets/menu_cursor.h"

#include <algorithm>

#include "game/assets/pictures.h"
#include "game/assets/textures.h"
#include "runtime/core/numbers.h"

namespace shell {
namespace {

// Wide, so that a wild movement cannot overflow before the clamp.
int32_t Moved(int32_t position, int32_t delta, int32_t maus, int32_t limit) {
    const int64_t moved = int64_t{position} + int64_t{delta} * maus / 10;
    return static_cast<int32_t>(std::clamp<int64_t>(moved, 0, limit));
}

}  // namespace

void MoveMenuCursor(MenuFrame& menu, int32_t dx, int32_t dy, int32_t maus, int32_t screenWidth,
                    int32_t screenHeight) {
    menu.MouseX = Moved(menu.MouseX, dx, maus, screenWidth);
    menu.MouseY = Moved(menu.MouseY, dy, maus, screenHeight);
}

void DrawMenuCursor(rt::Screen& screen, const MenuFrame& menu, float screenScale) {
    const int32_t size = rt::Round(32.0 * screenScale);
    screen.Begin3DFrame();
    game::DrawSprite3DZoomed(screen, game::kMenuCursor, menu.MouseX, menu.MouseY, size, size, 255);
    game::DrawSprite3DZoomed(screen, game::kCursorArrow, menu.MouseX, menu.MouseY, size, size, 128);
    screen.End3DFrame();
}

}  // namespace shell
