// Where the pause screen meets its peers: "Weiter" and a save are sent to them, and a networked game is
// hosted from a save. The network is not built yet, so no game is networked: nothing is sent, and the
// host's start from a save gets only its menu state.
#pragma once

#include <string_view>

#include "game/shell/pause/pause_states.h"
#include "game/state/game.h"

namespace shell {

// In a networked game: "WEITER" to the peers, once the send buffer is free.
inline void SendResume(game::Game&) {}
// In a networked game: "SAVE" with the save's name, once the send buffer is free.
inline void SendSaved(game::Game&, std::string_view) {}
// The host's start from the save: marking the start as one from a save and creating the server come with
// the lobby; until then only the menu moves on to the host's waiting screen.
inline void HostFromSave(game::Game& game) {
    game.FrontEnd.MenuState = kHostStart;
}

}  // namespace shell
