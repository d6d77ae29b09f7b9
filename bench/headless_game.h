// The game started as the program starts it, headless on SDL's offscreen screen and with the fast clock, in
// the program folder in force (an ImageCopy's), for the benchmarks of whole frames.
#pragma once

#include <memory>

#include "game/shell/startup/layers.h"
#include "game/shell/startup/startup.h"
#include "game/state/game.h"
#include "runtime/core/harness.h"

namespace bench {

inline std::unique_ptr<game::Game> StartHeadlessGame() {
    rt::harness::Settings hooks;
    hooks.headless = true;
    hooks.fast = true;
    rt::harness::SetForTests(hooks);
    auto game = std::make_unique<game::Game>();
    shell::StartUp(*game, shell::SdlLayers());
    return game;
}

}  // namespace bench
