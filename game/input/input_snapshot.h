// What the input layer fetched for one frame: the game reads keyboard and mouse once per frame.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/media/input.h"

namespace game {

struct InputSnapshot {
    std::array<bool, 256> KeyDown{};  // by the game's scan codes (Escape 1, Return 28, Page Up 201, ...)
    bool LeftButton = false;
    bool RightButton = false;
    uint32_t Millisecs = 0;  // the millisecond count of this frame
};

// The state of the input layer's last poll, at the millisecond count now.
void TakeInputSnapshot(const rt::Input& input, InputSnapshot& snapshot);

}  // namespace game
