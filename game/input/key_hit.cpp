#include "game/input/key_hit.h"

#include <algorithm>

namespace game {
namespace {

bool IsDown(const InputSnapshot& input, int32_t scanCode) {
    return scanCode >= 0 && scanCode < 256 && input.KeyDown[static_cast<size_t>(scanCode)];
}

}  // namespace

bool KeyReleased(KeyboardState& keyboard, const InputSnapshot& input, int32_t scanCode) {
    if (scanCode < 0 || scanCode >= 256) return false;
    bool& seenDown = keyboard.SeenDown[static_cast<size_t>(scanCode)];
    if (input.KeyDown[static_cast<size_t>(scanCode)]) {
        seenDown = true;
        return false;
    }
    bool released = seenDown;
    seenDown = false;
    return released;
}

bool KeyHit(KeyboardState& keyboard, const InputSnapshot& input, int32_t scanCode) {
    bool hit = KeyReleased(keyboard, input, scanCode);
    if (IsDown(input, scanCode)) {
        if (keyboard.KeyRepeatCount > 15) {
            if (keyboard.KeyRepeatKey == scanCode)
                hit = true;
            else
                keyboard.KeyRepeatCount = 0;
        }
        keyboard.KeyRepeatCount += 1;
        if (keyboard.KeyRepeatCount == 1) keyboard.KeyRepeatKey = scanCode;
    }
    return hit;
}

bool AnyKeyDown(const InputSnapshot& input) {
    return std::any_of(input.KeyDown.begin(), input.KeyDown.end(), [](bool down) { return down; });
}

}  // namespace game
