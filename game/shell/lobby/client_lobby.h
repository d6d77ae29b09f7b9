// The client's side of the lobby: the names the host sends and the client's own "PLAYER", the host's
// "START" and the wait for its start file, and "START_LADEN", which goes on with this client's own save of
// that name.
#pragma once

#include <cstdint>

#include "game/state/game.h"

namespace shell {

void ClientLobbyScreen(game::Game& game, int32_t state);    // 6221
void ClientWaitsForStart(game::Game& game, int32_t state);  // 62211

}  // namespace shell
