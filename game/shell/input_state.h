// What the keyboard and mouse logic keeps between frames: the frame's poll, the keys' release marks and
// repeat count, the text entry and the click state of both buttons. The menus and the game share it.
#pragma once

#include "game/shell/input_snapshot.h"
#include "game/shell/key_hit.h"
#include "game/shell/mouse_clicks.h"
#include "game/shell/text_input.h"

namespace shell {

struct InputState {
    InputSnapshot Snapshot;
    KeyboardState Keyboard;
    TextEntryState TextEntry;
    MouseClicks Clicks;
};

}  // namespace shell
