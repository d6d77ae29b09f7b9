#include "game/input/mouse_clicks.h"

namespace game {
namespace {

void StepButton(bool down, int32_t& heldFrames, int32_t& clickCode, int32_t& clickWindow) {
    if (clickWindow > 0) clickWindow -= 1;
    if (down) {
        heldFrames += 1;  // the click code stays until the next release
        return;
    }
    // A press seen in one call only is no click.
    if (heldFrames > 1) {
        clickCode = clickWindow > 0 ? 2 : 1;
        clickWindow = 10;
    } else {
        clickCode = 0;
    }
    heldFrames = 0;
}

}  // namespace

int32_t MouseClickState(MouseClicks& c, const InputSnapshot& input) {
    StepButton(input.LeftButton, c.LeftHeldFrames, c.LeftClickCode, c.LeftClickWindow);
    StepButton(input.RightButton, c.RightHeldFrames, c.RightClickCode, c.RightClickWindow);
    int32_t result = 0;
    if (c.LeftHeldFrames == 1) result = 10;
    if (c.RightHeldFrames == 1) result = 20;
    if (c.LeftHeldFrames > 1) result = 11;
    if (c.RightHeldFrames > 1) result = 21;
    if (c.LeftClickCode == 1) result = 12;
    if (c.RightClickCode == 1) result = 22;
    if (c.LeftClickCode == 2) result = 14;
    if (c.RightClickCode == 2) result = 24;
    return result;
}

}  // namespace game
