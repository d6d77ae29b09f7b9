// ZORVAK: start-up, then the frames until the program ends through EndProgram.
#include <memory>

#include "game/game.h"
#include "game/shell/autostart.h"
#include "game/shell/layers.h"
#include "game/shell/stand_in_frames.h"
#include "game/shell/startup.h"
#include "runtime/core/harness.h"

int main() {
    auto game = std::make_unique<game::Game>();
    shell::StartUp(*game, shell::SdlLayers());
    // Until the menu loop exists, a game left by Escape comes back to the stand-in frames.
    if (shell::AutostartWanted()) shell::Autostart(*game, rt::harness::Get().autostart);
    shell::RunStandInFrames(*game);
}
