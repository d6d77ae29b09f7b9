// The spice bloom's counters. They live as long as the world does, so a bloom carries over from one game
// into the next.
#pragma once

#include <cstdint>

namespace play {

struct SpiceState {
    int32_t SpiceCount = 0;  // plates whose vertex is Spice, counted afresh every frame
    int32_t BloomTimer = 0;  // frames of growth left, 0 to 10
    int32_t BloomX = 0;      // the vertex the spice grows around
    int32_t BloomY = 0;
    int32_t SpiceGrew = 0;  // 1 when a vertex turned into spice in this frame's walk
};

}  // namespace play
