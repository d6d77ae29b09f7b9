/*
 * Polls input before testing Escape, so the quit check sees the current frame's keys, then redraws
 * the screen and ticks the frame timer.
 */
#include "game/shell/stand_in_frames.h"

#include "game/shell/loading_screen.h"
#include "game/shell/menu_exits.h"

namespace shell {
namespace {

constexpr int32_t kEscape = 1;

}  // namespace

void RunStandInFrames(game::Game& game) {
    for (;;) {
        game.Input->Poll();
        if (game.Input->KeyDown(kEscape)) QuitProgram(game);
        DrawLoadingScreen(game, 100);
        FrameTick(game.FrameTimer);
    }
}

}  // namespace shell
