/*
 * Copies the key states, both mouse buttons and the given time into one snapshot, so that its
 * readers all see the same moment.
 */
#include "game/shell/input_snapshot.h"

namespace shell {

void TakeInputSnapshot(const rt::Input& input, uint32_t now, InputSnapshot& snapshot) {
    for (size_t code = 0; code < snapshot.KeyDown.size(); ++code)
        snapshot.KeyDown[code] = input.KeyDown(static_cast<int32_t>(code));
    snapshot.LeftButton = input.ButtonDown(rt::MouseButton::Left);
    snapshot.RightButton = input.ButtonDown(rt::MouseButton::Right);
    snapshot.Millisecs = now;
}

}  // namespace shell
