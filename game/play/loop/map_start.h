// Starting a game from a map file: the map is loaded and the game loop runs on it until it returns.
#pragma once

#include <string_view>

#include "game/session/session.h"

namespace play {

// Loads the skirmish map mapName (its name in the map list, without ".karte") and runs the game on it until
// the game loop returns. Returns false when the map cannot be loaded; nothing has changed then, and the
// caller stays where it was.
[[nodiscard]] bool StartNewGame(game::Session& game, std::string_view mapName);
// The same for a mission.
[[nodiscard]] bool StartMission(game::Session& game, std::string_view mapName);

}  // namespace play
