#include "game/play/world/chat_text.h"

#include <algorithm>

#include "game/play/world/glyph_codes.h"

namespace play {

void KeepChatCharacters(std::string& line, size_t most) {
    std::erase_if(line, [](char c) { return !HasGlyph(c); });
    if (line.size() > most) line.resize(most);
}

}  // namespace play
