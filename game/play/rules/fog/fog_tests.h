// The fog tests of the drawing passes: whether the local player has explored, or sees now, any cell of a
// block around a cell, so the ground shows one cell beyond what was seen. Without the fog of war
// (F9_DUNKEL not 1) every cell counts as seen. Cells beyond the grid are left out.
#pragma once

#include <cstdint>

#include "game/common/settings.h"
#include "game/play/world/world.h"

namespace play {

// A cell from x - 2 to x + 3 and y - 2 to y + 3 below 1: seen now (0) or seen before (-1).
bool IsExplored6x6(const World& world, const game::Settings& settings, int32_t x, int32_t y);
// A cell of the 3 x 3 block around (x, y) below 1.
bool IsExplored3x3(const World& world, const game::Settings& settings, int32_t x, int32_t y);
// A cell of the 3 x 3 block at 0: seen now.
bool IsVisible3x3(const World& world, const game::Settings& settings, int32_t x, int32_t y);

}  // namespace play
