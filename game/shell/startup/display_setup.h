// The screen size that the resolution setting "Auf" chooses, and the scales from the design layout.
#pragma once

#include <cstdint>

#include "game/state/game.h"

namespace shell {

// Auf 1 to 5: 640 x 480, 800 x 600, 1024 x 768, 1152 x 864, 1280 x 1024; the map zoom starts at 1.
game::Display DisplayForResolution(int32_t auf);

}  // namespace shell
