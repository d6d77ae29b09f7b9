// The two doors of the launcher's picture as unions of rectangles in picture pixels. Across the left 140
// pixels they meet along a stepped seam; on the right they leave x 140 to 350, y 190 to 390 to the buttons.
#pragma once

#include <array>
#include <cstdint>

namespace launcher {

// Right and bottom are not included.
struct DoorRect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

inline constexpr std::array<DoorRect, 8> kUpperDoor = {{{0, 0, 20, 200},
                                                        {20, 0, 40, 240},
                                                        {40, 0, 60, 220},
                                                        {60, 0, 80, 180},
                                                        {80, 0, 100, 200},
                                                        {100, 0, 120, 240},
                                                        {120, 0, 140, 220},
                                                        {140, 0, 350, 190}}};

inline constexpr std::array<DoorRect, 8> kLowerDoor = {{{0, 200, 20, 410},
                                                        {20, 240, 40, 410},
                                                        {40, 220, 60, 410},
                                                        {60, 180, 80, 410},
                                                        {80, 200, 100, 410},
                                                        {100, 240, 120, 410},
                                                        {120, 220, 140, 410},
                                                        {140, 390, 350, 410}}};

}  // namespace launcher
