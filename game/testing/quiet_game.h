// A game on a screen that keeps its pictures but draws nothing, without input, and its frames: for runs of
// many frames and for counting allocations.
#pragma once

#include <memory>

#include "game/play/loop/frame_body.h"
#include "game/play/loop/loop_head.h"
#include "game/state/game.h"
#include "game/testing/null_screen.h"
#include "runtime/media/input.h"

namespace shell::testing {

struct QuietGame {
    QuietGame() {
        screen.Open(1024, 768, 32, rt::ScreenKind::Window);
        game->Screen = &screen;
        game->Input = &input;
    }

    // One game frame, the loop head and the frame body; false when the body ends the loop.
    bool Frame() {
        game->Loop.GameFrame += 1;
        play::RunLoopHead(*game);
        return play::RunFrameBody(*game);
    }

    NullScreen screen;
    rt::Input input{rt::InputScript()};
    std::unique_ptr<game::Game> game = std::make_unique<game::Game>();
};

}  // namespace shell::testing
