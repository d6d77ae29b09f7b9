// What the keyboard and mouse logic keeps between frames: the frame's poll, the keys' release marks and
// repeat count, the text entry with the characters its keys type, and the click state of both buttons. The
// menus and the game share it.
#pragma once

#include <vector>

#include "game/input/input_snapshot.h"
#include "game/input/key_hit.h"
#include "game/input/key_map.h"
#include "game/input/mouse_clicks.h"
#include "game/input/text_input.h"

namespace game {

struct InputState {
    InputSnapshot Snapshot;
    KeyboardState Keyboard;
    TextEntryState TextEntry;
    std::vector<KeyMappingRecord> KeyMappings;  // the keys of text entry, filled at start-up
    MouseClicks Clicks;
};

}  // namespace game
