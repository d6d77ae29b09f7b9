// Clicks and double clicks from the mouse buttons polled once per frame.
#pragma once

#include <cstdint>

#include "game/input/input_snapshot.h"

namespace game {

// The values of MouseClickState.
inline constexpr int32_t kNoClick = 0;
inline constexpr int32_t kLeftPressed = 10;
inline constexpr int32_t kLeftHeld = 11;
inline constexpr int32_t kLeftClick = 12;
inline constexpr int32_t kLeftDoubleClick = 14;
inline constexpr int32_t kRightPressed = 20;
inline constexpr int32_t kRightHeld = 21;
inline constexpr int32_t kRightClick = 22;
inline constexpr int32_t kRightDoubleClick = 24;

struct MouseClicks {
    int32_t LeftHeldFrames = 0;  // consecutive calls with the button down
    int32_t RightHeldFrames = 0;
    int32_t LeftClickCode = 0;  // 0 none, 1 click, 2 double click
    int32_t RightClickCode = 0;
    int32_t LeftClickWindow = 0;  // calls left in which a further click counts as a double click
    int32_t RightClickWindow = 0;
};

// Once per frame. 0 nothing; 10 the left button went down in this call, 11 held, 12 click, 14 double
// click; 20, 21, 22, 24 the same for the right button. Where several hold, the later of 10, 20, 11, 21,
// 12, 22, 14, 24 wins.
int32_t MouseClickState(MouseClicks& clicks, const InputSnapshot& input);

}  // namespace game
