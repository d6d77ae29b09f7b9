// The colour codes of the ground kinds as TerrainGrid holds them (red in the low byte); fixed for the whole
// run.
#pragma once

#include <cstdint>

namespace game {

constexpr int32_t ColourCode(int32_t r, int32_t g, int32_t b) {
    return r | (g << 8) | (b << 16);
}

struct TerrainColours {
    int32_t ErdeColour = ColourCode(128, 64, 0);
    int32_t SandColour = ColourCode(255, 128, 0);
    int32_t WuesteColour = ColourCode(255, 255, 0);
    int32_t SteinColour = ColourCode(0, 128, 128);
    int32_t SpiceColour = ColourCode(255, 0, 0);
    int32_t GreenColour = ColourCode(0, 255, 0);
};

inline constexpr TerrainColours kTerrainColours{};

}  // namespace game
