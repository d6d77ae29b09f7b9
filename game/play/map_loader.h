// Starting a game from a map file: the skirmish maps of "KARTEN\Sofortkampf" and the missions of
// "KARTEN\Mission".
#pragma once

#include <string_view>

#include "game/game.h"

namespace play {

// Loads the skirmish map mapName (its name in the map list, without ".karte") as map SpielKarte and runs
// the game on it until the game loop returns. Returns false when the map file cannot be read or holds no
// ground; nothing has changed then, and the caller stays where it was.
[[nodiscard]] bool StartNewGame(game::Game& game, std::string_view mapName);
// The same for a mission, which is map MissionsKarte + 100.
[[nodiscard]] bool StartMission(game::Game& game, std::string_view mapName);

// The loads of StartNewGame and StartMission alone, up to the entry into the game loop.
[[nodiscard]] bool LoadSkirmishMap(game::Game& game, std::string_view mapName);
[[nodiscard]] bool LoadMissionMap(game::Game& game, std::string_view mapName);

}  // namespace play
