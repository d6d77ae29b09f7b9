// The sounds of the menus.
#pragma once

#include <cstdint>

namespace game {

inline constexpr int32_t kRevealSound = 1;   // "WAV\Effekte\bib.wav": the typewriter
inline constexpr int32_t kHoverSound = 2;    // "WAV\Effekte\siu.wav"
inline constexpr int32_t kClickSound = 3;    // "WAV\Effekte\klick.wav"
inline constexpr int32_t kMenuMusic = 5002;  // "WAV\HGM2.wav"

}  // namespace game
