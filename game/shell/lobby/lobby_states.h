// The menu states of the multiplayer screens: the choice of hosting or joining, the host's server and
// lobby, and the client's connection, lobby and wait for the start file.
#pragma once

#include <cstdint>

namespace shell {

inline constexpr int32_t kMultiplayerMenu = 6;
inline constexpr int32_t kHostChoice = 61;  // on to the single-player menu, which now picks the host's game
inline constexpr int32_t kJoinScreen = 62;
inline constexpr int32_t kEditHostAddress = 621;
inline constexpr int32_t kConnect = 622;
inline constexpr int32_t kConnecting = 6220;
inline constexpr int32_t kClientLobby = 6221;
inline constexpr int32_t kClientWaitsForStart = 62211;
inline constexpr int32_t kServerStart = 1130;
inline constexpr int32_t kHostLobby = 1131;
inline constexpr int32_t kHostStartsGame = 11311;

}  // namespace shell
