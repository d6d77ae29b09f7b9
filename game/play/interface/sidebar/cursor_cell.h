// The map cell under the cursor, where a building being placed would have its top-left cell.
#pragma once

#include <cstdint>

#include "game/session/session.h"

namespace play {

struct MapCell {
    int32_t X = 0;
    int32_t Y = 0;
};

// Rounded down: floor((MouseX / Zoom - CameraX) / 32), and the same for y.
MapCell CursorCell(const game::Session& game);

}  // namespace play
