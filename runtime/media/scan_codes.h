// The game's keyboard codes are the PC's set-1 scan codes with the extended keys at 128 and up (Escape 1,
// Return 28, F12 88, Page Up 201, ...). SDL's key positions map onto them through one table.
#pragma once

#include <cstdint>

namespace rt {

inline constexpr int32_t kScanCodeCount = 256;

// The game's code of an SDL_Scancode; 0 for keys the game has no code for.
int32_t ScanCodeFromSdl(int32_t sdlScancode);

}  // namespace rt
