// The chat line of the running game: Return opens it, typing edits it, Return sends it to the ticker and
// the other machines, Escape drops it. The bar shows at the bottom of the screen while it is open.
#pragma once

#include <string>

#include "game/session/session.h"

namespace play {

inline constexpr int32_t kChatMax = 60;  // characters of a chat line

// Keeps of a line at most kChatMax characters, and only those the sprite font shows, since the line
// travels to the other machines' tickers.
void KeepChatCharacters(std::string& line);

// Opens the chat on Return released while it is closed, then runs a frame of typing and draws the bar.
void UpdateChat(game::Session& game);

}  // namespace play
