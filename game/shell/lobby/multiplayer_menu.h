// The multiplayer menu, the join screen with the host's address, and the two waiting screens while the
// server is created or the host is sought; and closing what is open whenever the single-player menu or the
// join screen is shown.
#pragma once

#include <cstdint>

#include "game/state/game.h"

namespace shell {

// Closes the server or the connection and forgets the clients; a failed attempt is forgotten too.
void CloseNetworkSession(game::Game& game);

void MultiplayerMenuScreen(game::Game& game, int32_t state);  // 6
void HostChoice(game::Game& game, int32_t state);             // 61
void JoinScreen(game::Game& game, int32_t state);             // 62
void EditHostAddress(game::Game& game, int32_t state);        // 621
void ConnectToHost(game::Game& game, int32_t state);          // 622
void ServerStartScreen(game::Game& game, int32_t state);      // 1130
void ConnectingScreen(game::Game& game, int32_t state);       // 6220

}  // namespace shell
