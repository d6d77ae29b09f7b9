// Where the menus meet the network transport and the lobby. Neither is built yet, so the game runs without
// a network: nothing is ever open, no message arrives, and a multiplayer start has no server to wait for.
#pragma once

#include "game/state/game.h"

namespace shell {

// Closes the server or the connection and forgets the clients, in every frame of the single-player menu.
inline void CloseNetworkSession(game::Game&) {}

// "Starten" of the skirmish list in multiplayer mode: the host reads the map's start positions and creates
// the server, then waits for its clients in state 1130.
inline void StartHostingNewMap(game::Game& game) {
    game.FrontEnd.MenuState = 1130;
}

// The paused game's messages from its peers ("WEITER", "SAVE"), in every menu frame.
inline void HandlePausedNetworkMessages(game::Game&) {}

}  // namespace shell
