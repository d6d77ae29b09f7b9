#include "game/input/input_snapshot.h"

#include "runtime/core/clock.h"

namespace game {

void TakeInputSnapshot(const rt::Input& input, InputSnapshot& snapshot) {
    for (size_t code = 0; code < snapshot.KeyDown.size(); ++code)
        snapshot.KeyDown[code] = input.KeyDown(static_cast<int32_t>(code));
    snapshot.LeftButton = input.ButtonDown(rt::MouseButton::Left);
    snapshot.RightButton = input.ButtonDown(rt::MouseButton::Right);
    snapshot.Millisecs = rt::Millisecs();
}

}  // namespace game
