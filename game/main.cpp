// ZORVAK: start-up, then the frames until the program ends through EndProgram.
#include <memory>

#include "game/game.h"
#include "game/shell/layers.h"
#include "game/shell/stand_in_frames.h"
#include "game/shell/startup.h"

int main() {
    auto game = std::make_unique<game::Game>();
    shell::StartUp(*game, shell::SdlLayers());
    shell::RunStandInFrames(*game);
}
