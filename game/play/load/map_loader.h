// Loading a map file into the world: the skirmish maps of "KARTEN\Sofortkampf" and the missions of
// "KARTEN\Mission". The caller then enters the game loop (map_start.h).
#pragma once

#include <string_view>

#include "game/session/session.h"

namespace play {

// The folders of "KARTEN" that hold the two kinds of maps.
inline constexpr std::string_view kSkirmishFolder = "Sofortkampf";
inline constexpr std::string_view kMissionFolder = "Mission";

// Loads the skirmish map mapName (its name in the map list, without ".karte") as map SpielKarte, ready for
// the game loop. Returns false when the map file cannot be read or holds no ground; nothing has changed
// then, and the caller stays where it was.
[[nodiscard]] bool LoadSkirmishMap(game::Session& game, std::string_view mapName);
// The same for a mission, which is map MissionsKarte + 100.
[[nodiscard]] bool LoadMissionMap(game::Session& game, std::string_view mapName);

}  // namespace play
