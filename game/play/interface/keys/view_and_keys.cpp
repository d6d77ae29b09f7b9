#include "game/play/interface/keys/view_and_keys.h"

#include "game/play/interface/camera/camera_limits.h"
#include "game/play/interface/camera/scrolling.h"
#include "game/play/interface/keys/chat_line.h"
#include "game/play/interface/keys/command_keys.h"
#include "game/play/interface/keys/debug_overlay.h"

namespace play {

void RunViewAndKeySteps(game::Session& game) {
    if (game.InputState.TextEntry.ChatOpen == 0) {
        ScrollCamera(game);
        HandleDeleteKey(game);
        HandleGroupKeys(game);
    }
    UpdateChat(game);
    DrawDebugOverlay(game);
    ApplyCameraLimits(game);
}

}  // namespace play
