#include "game/play/loop/frame_start.h"

#include <algorithm>

#include "game/input/key_hit.h"
#include "game/input/keys.h"
#include "game/play/net/network_step.h"
#include "game/play/rules/units/pathfinding.h"
#include "runtime/core/clock.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

void ReadKeyboard(game::Session& game) {
    game.Input->SetGameFrame(game.Loop.GameFrame);
    game.Input->Poll();
    game::TakeInputSnapshot(*game.Input, game.InputState.Snapshot);
}

void LeaveForThePauseMenu(game::Session& game) {
    ResetPathSearch(*game.World);
    game.InputState.TextEntry.TextInputActive = 0;
    if (WaitForSendBuffer(game)) SendPause(game);
}

}  // namespace

bool StartFrame(game::Session& game) {
    game.Display.ZoomScale = game.Display.ScreenScale * game.Display.Zoom;
    game.World->OrderMarkers.Clear();
    game.Loop.SpinAngle = rt::NormalizeAngle(int64_t{game.Loop.SpinAngle} + game::kSpinStep);
    ReadKeyboard(game);

    if (game.InputState.TextEntry.ChatOpen != 0) return true;
    game::KeyboardState& keys = game.InputState.Keyboard;
    const game::InputSnapshot& input = game.InputState.Snapshot;
    if (game::KeyReleased(keys, input, game::kEscape)) {
        LeaveForThePauseMenu(game);
        return false;
    }
    float& speed = game.Settings.GameSpeed;
    if (game::KeyReleased(keys, input, game::kPageUp))
        speed = std::min(speed + 1, float{game::kMaxGameSpeed});
    if (game::KeyReleased(keys, input, game::kPageDown))
        speed = std::max(speed - 1, float{game::kMinGameSpeed});
    return true;
}

}  // namespace play
