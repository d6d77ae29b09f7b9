#include "game/input/text_input.h"

#include <algorithm>
#include <utility>

#include "game/input/keys.h"

namespace game {
namespace {}  // namespace

void BeginTextInput(TextEntryState& entry, std::string_view text) {
    entry.EditBackup = text;
    entry.EditText = text;
    entry.EditCursor = static_cast<int32_t>(text.size());
    entry.TextInputActive = 1;
}

void TextInputUpdate(TextEntryState& entry, KeyboardState& keyboard, const InputSnapshot& input,
                     const std::vector<KeyMappingRecord>& keyMappings, int32_t localPlayer,
                     const InfoMessageSink& addInfoMessage) {
    std::string& text = entry.EditText;
    // The callers may change the text between frames; the cursor must stay inside it.
    size_t cursor =
        static_cast<size_t>(std::clamp<int64_t>(entry.EditCursor, 0, static_cast<int64_t>(text.size())));

    if (!AnyKeyDown(input)) keyboard.KeyRepeatCount = 0;

    const bool shift = input.KeyDown[kLeftShift] || input.KeyDown[kRightShift];
    for (const KeyMappingRecord& key : keyMappings) {
        const std::string& c = shift ? key.Shifted : key.Normal;
        if (KeyHit(keyboard, input, key.ScanCode) && std::cmp_less(text.size(), entry.TextInputMax)) {
            text.insert(cursor, c);
            cursor += 1;
        }
    }
    if (KeyHit(keyboard, input, kBackspace) && cursor > 0) {
        text.erase(cursor - 1, 1);
        cursor -= 1;
    }
    if (KeyHit(keyboard, input, kDelete) && cursor < text.size()) text.erase(cursor, 1);
    if (KeyHit(keyboard, input, kLeft) && cursor > 0) cursor -= 1;
    if (KeyHit(keyboard, input, kRight) && cursor < text.size()) cursor += 1;
    if (KeyHit(keyboard, input, kEnd)) cursor = text.size();
    if (KeyHit(keyboard, input, kHome)) cursor = 0;
    entry.EditCursor = static_cast<int32_t>(cursor);

    if (KeyReleased(keyboard, input, kReturn)) {
        entry.TextInputActive = 0;
        if (entry.ChatOpen == 1) {
            if (!text.empty()) {
                addInfoMessage("Spieler " + std::to_string(localPlayer) + ": " + text);
                entry.ChatSend = 1;
            }
            entry.ChatOpen = 0;
        }
    }
    if (KeyReleased(keyboard, input, kEscape)) {
        text = entry.EditBackup;
        entry.TextInputActive = 0;
        entry.ChatOpen = 0;
    }
}

}  // namespace game
