// Key tests on the frame's key states: a release is reported once per press, to the first test that asks;
// text entry's hit test adds auto-repeat.
#pragma once

#include <array>
#include <cstdint>

#include "game/input/input_snapshot.h"

namespace game {

struct KeyboardState {
    std::array<bool, 256> SeenDown{};  // one release mark per key, shared by every release test
    int32_t KeyRepeatCount = 0;        // held frames, shared by all keys
    int32_t KeyRepeatKey = 0;          // the scan code that started the count
};

// The key is up now and an earlier test saw it down.
bool KeyReleased(KeyboardState& keyboard, const InputSnapshot& input, int32_t scanCode);
// Released, or held past 16 frames (then once a frame).
bool KeyHit(KeyboardState& keyboard, const InputSnapshot& input, int32_t scanCode);
bool AnyKeyDown(const InputSnapshot& input);

}  // namespace game
