/*
 * Prepares what the later phases of the frame read: the zoom scale, the spin angle and one input
 * snapshot. The keys are tested against that snapshot, after the chat check has had its say.
 */
#include "game/play/frame_start.h"

#include <algorithm>

#include "game/play/pathfinding.h"
#include "game/play/pending_calls.h"
#include "game/shell/key_hit.h"
#include "runtime/core/clock.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kEscape = 1;
constexpr int32_t kPageUp = 201;
constexpr int32_t kPageDown = 209;
constexpr int32_t kSpinStep = 5;

void ReadKeyboard(game::Game& game) {
    game.Input->SetGameFrame(game.Loop.GameFrame);
    game.Input->Poll();
    shell::TakeInputSnapshot(*game.Input, game.InputState.Snapshot);
}

void LeaveForThePauseMenu(game::Game& game) {
    ResetPathSearch(*game.World);
    game.InputState.TextEntry.TextInputActive = 0;
    // The peers get no pause message when the wait for the send buffer fails; the frame ends all
    // the same.
    if (WaitForSendBuffer(game)) SendPause(game);
}

}  // namespace

bool StartFrame(game::Game& game) {
    game.Display.ZoomScale = game.Display.ScreenScale * game.Display.Zoom;
    game.World->OrderMarkers.Clear();
    // The sum is taken in 64 bits and then wrapped: 358 + 5 = 363 becomes 3.
    game.Loop.SpinAngle = rt::NormalizeAngle(int64_t{game.Loop.SpinAngle} + kSpinStep);
    ReadKeyboard(game);

    // Comes after the keyboard read, so the snapshot is fresh for later phases even while
    // chatting.
    if (game.InputState.TextEntry.ChatOpen != 0) return true;
    shell::KeyboardState& keys = game.InputState.Keyboard;
    const shell::InputSnapshot& input = game.InputState.Snapshot;
    if (shell::KeyReleased(keys, input, kEscape)) {
        LeaveForThePauseMenu(game);
        return false;
    }
    // A reference into the settings, so a new speed already applies to the updates later in this
    // frame.
    float& speed = game.Settings.GameSpeed;
    if (shell::KeyReleased(keys, input, kPageUp)) speed = std::min(speed + 1, float{kMaxGameSpeed});
    if (shell::KeyReleased(keys, input, kPageDown)) speed = std::max(speed - 1, float{kMinGameSpeed});
    return true;
}

}  // namespace play
