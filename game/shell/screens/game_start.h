// "Starten" of the two map lists: the chosen map as player 1, then the after-game rule. A choice that names
// no map, or a map that cannot be read, starts nothing and stays on the list.
#pragma once

#include <cstdint>

#include "game/state/game.h"

namespace shell {

inline constexpr int32_t kStartSkirmish = 113;
inline constexpr int32_t kStartMission = 123;

// 113: in multiplayer mode the host's start of a new map.
void StartSkirmishGame(game::Game& game, int32_t state);
// 123
void StartMissionGame(game::Game& game, int32_t state);

}  // namespace shell
