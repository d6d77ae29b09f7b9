// Starting SDL's subsystems: headless runs use the offscreen video and the dummy audio driver, unless
// SDL_VIDEODRIVER or SDL_AUDIODRIVER name another.
#pragma once

#include <cstdint>

namespace rt {

// SDL_InitSubSystem with this program's hints; false when the subsystem cannot start.
bool StartSdl(uint32_t subsystems);
void StopSdl(uint32_t subsystems);

}  // namespace rt
