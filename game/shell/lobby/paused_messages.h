// The paused game's messages: a peer's "WEITER" resumes the game here too and its "SAVE" saves it here under
// the same name; and the pause screen's own "WEITER" and "SAVE" to the peers.
#pragma once

#include <string_view>

#include "game/state/game.h"

namespace shell {

// In every menu frame: with a connection open and a screen of the pause menu shown (its state begins with
// the digit 5), the message in the receive bank.
void HandlePausedNetworkMessages(game::Game& game);

// In a networked game, once the send bank is free: "WEITER", or "SAVE" with the save's name.
void SendResume(game::Game& game);
void SendSaved(game::Game& game, std::string_view saveName);

// The ticker's two lines that tell a save.
void TellSavedInTicker(game::Game& game, std::string_view saveName);

}  // namespace shell
