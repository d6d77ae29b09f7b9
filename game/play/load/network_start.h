// The host's start of a networked game, once the map is loaded: the chosen save game is loaded over it, or
// the map goes to every client as a save game that the host then plays itself.
#pragma once

#include <string_view>

#include "game/session/session.h"

namespace play {

// The save game in which the host hands a new map to its clients.
inline constexpr std::string_view kNetworkStartSave = "_MehrspielerNWI";

// Nothing unless this program hosts (NetRole 1). True when the game goes on from a save, whose object
// counter is then already set.
bool StartNetworkedGame(game::Session& game);

}  // namespace play
