// Where the pause screen meets its peers: "Weiter" and a save are sent to them, and a networked game is
// hosted from a save. The network is not built yet, so no game is networked: nothing is sent, and the
// host's start from a save gets only its menu state.
#pragma once

#include <string_view>

#include "game/game.h"
#include "game/shell/pause_states.h"

namespace shell {

// "WEITER", once the send buffer is free.
inline void SendResume(game::Game&) {}
// "SAVE" with the name, once the send buffer is free.
inline void SendSaved(game::Game&, std::string_view) {}
// StartFromSave := 1 and the server's creation (NetCommand := 1) come with the lobby.
inline void HostFromSave(game::Game& game) {
    game.FrontEnd.MenuState = kHostStart;
}

}  // namespace shell
