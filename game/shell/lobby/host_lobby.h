// The host's side of the lobby: creating the server for a new map or a saved game, the lobby that lists the
// clients by the names they send, and the start that sends "START" (or "START_LADEN") and plays the map.
#pragma once

#include <cstdint>

#include "game/state/game.h"

namespace shell {

// "Starten" of the skirmish list in multiplayer mode: the start positions of the map's ".kam" file, then
// the server.
void StartHostingNewMap(game::Game& game);
// "Laden" in multiplayer mode, once the save can be read.
void HostFromSave(game::Game& game);

void HostLobbyScreen(game::Game& game, int32_t state);  // 1131
void HostStartsGame(game::Game& game, int32_t state);   // 11311

}  // namespace shell
