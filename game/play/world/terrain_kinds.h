// The five ground kinds as the colour values that TerrainGrid holds (red in the low byte).
#pragma once

#include <cstdint>

namespace play {

constexpr int32_t TerrainColour(uint8_t r, uint8_t g, uint8_t b) {
    return int32_t{r} | (int32_t{g} << 8) | (int32_t{b} << 16);
}

inline constexpr int32_t ErdeColour = TerrainColour(128, 64, 0);
inline constexpr int32_t SandColour = TerrainColour(255, 128, 0);
inline constexpr int32_t WuesteColour = TerrainColour(255, 255, 0);
inline constexpr int32_t SteinColour = TerrainColour(0, 128, 128);
inline constexpr int32_t SpiceColour = TerrainColour(255, 0, 0);

// The kind of a map file's ground digit "1" to "5"; 0 for any other byte.
constexpr int32_t TerrainOfDigit(char digit) {
    switch (digit) {
        case '1':
            return ErdeColour;
        case '2':
            return SandColour;
        case '3':
            return WuesteColour;
        case '4':
            return SteinColour;
        case '5':
            return SpiceColour;
        default:
            return 0;
    }
}

}  // namespace play
