// Pictures with their 3D sprites: loading one that the game cannot do without, and drawing one zoomed.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/session/session.h"
#include "runtime/media/screen.h"

namespace game {

// Loads the bitmap as picture n with the transparent colour in force and makes its 3D sprite: 1, or 0 when
// the 3D sprite could not be made. A file that cannot be loaded ends the program through FatalError.
int32_t LoadTexture(game::Session& game, int32_t n, std::string_view file);

// Sizes 3D sprite n to w x h (a negative side mirrors) and draws it with its top-left corner at (x, y).
void DrawSprite3DZoomed(rt::Screen& screen, int32_t n, int32_t x, int32_t y, int32_t w, int32_t h,
                        int32_t alpha);

}  // namespace game
