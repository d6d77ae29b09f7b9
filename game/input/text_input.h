// The one-line text editor of the menus' text fields and the in-game chat, typed key by key.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/input/input_snapshot.h"
#include "game/input/key_hit.h"
#include "game/input/key_map.h"

namespace game {

struct TextEntryState {
    std::string EditText;
    std::string EditBackup;  // restored by Escape
    int32_t EditCursor = 0;  // characters before the insertion point
    int32_t TextInputActive = 0;
    int32_t TextInputMax = 0;  // set by the caller before each update (menu 16, chat 60)
    int32_t ChatOpen = 0;      // the entry is the in-game chat line
    int32_t ChatSend = 0;      // a chat line is waiting to be sent
    std::string ChatText;      // the chat line, typed or waiting
};

// Puts a line into the game's message ticker.
using InfoMessageSink = std::function<void(std::string_view line)>;

void BeginTextInput(TextEntryState& entry, std::string_view text);
// One frame of typing and editing; Return or Escape released ends the entry.
void TextInputUpdate(TextEntryState& entry, KeyboardState& keyboard, const InputSnapshot& input,
                     const std::vector<KeyMappingRecord>& keyMappings, int32_t localPlayer,
                     const InfoMessageSink& addInfoMessage);

}  // namespace game
