// The chat line of the running game: Return opens it, typing edits it, Return sends it to the ticker and
// the other machines, Escape drops it. The bar shows at the bottom of the screen while it is open.
#pragma once

#include "game/play/world/chat_text.h"
#include "game/session/session.h"

namespace play {

// Opens the chat on Return released while it is closed, then runs a frame of typing and draws the bar.
void UpdateChat(game::Session& game);

}  // namespace play
