#include "runtime/media/sdl_setup.h"

#include <SDL.h>

#include "runtime/core/harness.h"
#include "runtime/core/message_box.h"
#include "runtime/media/sdl_message_box.h"

namespace rt {

bool StartSdl(uint32_t subsystems) {
    // Ctrl+C and kill end the program at once, as they would without SDL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (harness::Get().headless) {
        // At normal priority a driver named in SDL_VIDEODRIVER or SDL_AUDIODRIVER still wins, so a caller can
        // choose another one (or one that fails, to see the set-up fail).
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    } else {
        SetMessageBoxBackend(&ShowSdlMessageBox);
    }
    return SDL_InitSubSystem(subsystems) == 0;
}

void StopSdl(uint32_t subsystems) {
    SDL_QuitSubSystem(subsystems);
}

}  // namespace rt
