// The one way out of the game, and the fatal error that takes it.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/session/session.h"

namespace game {

inline constexpr int32_t kExitOrderly = 0;
inline constexpr int32_t kExitFailed = 1;  // a set-up step failed, or a fatal error

// Stops the threads, releases every layer of the runtime and ends the process with the exit code.
[[noreturn]] void EndProgram(game::Session& game, int32_t exitCode = kExitOrderly);

// Closes the screen, shows "! FEHLER !  " + message in a box titled "XQ_VT_Procedure" and ends the program.
[[noreturn]] void FatalError(game::Session& game, std::string_view message);

}  // namespace game
