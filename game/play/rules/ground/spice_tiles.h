// The floor plates that show a vertex which has just turned from sand into spice.
#pragma once

#include <cstdint>

#include "game/play/world/world.h"

namespace play {

inline constexpr int32_t kSpiceTileSet = 4600;  // + the mask of the plate's sand corners
inline constexpr int32_t kAllSandSpiceTile = kSpiceTileSet + 15;
inline constexpr int32_t kFirstPlainSpice = 4631;  // 4631 to 4634
inline constexpr int32_t kFirstPlainSand = 4421;   // 4421 to 4424

// Clears the sand bit of vertex (x, y) in the plates of the four cells that share it; a plate left without
// a spice transition shows plain spice, and so does every plate of the spice set with no sand corner. The
// list's current plate stays current.
void ShowSpiceVertex(World& world, int32_t x, int32_t y);

}  // namespace play
