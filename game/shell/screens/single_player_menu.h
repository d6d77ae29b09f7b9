// The single-player menu and its two map lists, the skirmish maps and the missions, each three lines at a
// time with "A" and "V" to scroll and a line to choose.
#pragma once

#include <cstdint>

#include "game/state/game.h"

namespace shell {

inline constexpr int32_t kSkirmishList = 11;
inline constexpr int32_t kMissionList = 12;

// 1: in multiplayer mode the host's choice of a map or a save. Closes any server or connection.
void SinglePlayerScreen(game::Game& game, int32_t state);
// 11 and 12
void MapListScreen(game::Game& game, int32_t state);
// 111 and 121: "A"; 112 and 122: "V"
void ScrollMapList(game::Game& game, int32_t state);
// 115 to 117 and 125 to 127: a line that shows a map chooses it.
void ChooseMap(game::Game& game, int32_t state);

}  // namespace shell
