// Where the menus meet the network transport and the lobby. Neither is built yet, so the game runs without
// a network: nothing is ever open, no message arrives, and a multiplayer start has no server to wait for.
#pragma once

#include "game/game.h"

namespace shell {

// The paused game's messages from its peers ("WEITER", "SAVE"), in every menu frame.
inline void HandlePausedNetworkMessages(game::Game&) {}

}  // namespace shell
