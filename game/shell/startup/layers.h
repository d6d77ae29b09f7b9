// The runtime layers the game starts with: sprites and screen, keyboard, 3D sprites, mouse and movie
// playback. Each is tested at once; tests put a failing one in.
#pragma once

#include <functional>
#include <memory>

#include "game/state/game.h"

namespace shell {

struct LayerSetup {
    std::function<std::unique_ptr<rt::Screen>()> OpenScreen;
    std::function<std::unique_ptr<rt::Input>()> OpenKeyboard;
    std::function<bool()> Has3DSprites;
    std::function<bool()> OpenMouse;
    std::function<std::unique_ptr<rt::SoundSystem>()> OpenMoviePlayback;
};

// The layers over SDL2 and SDL2_mixer.
LayerSetup SdlLayers();

// Opens the layers in order into game.Program; the first that fails shows its box titled "Error" and ends
// the program.
void SetUpLayers(game::Game& game, const LayerSetup& layers);

}  // namespace shell
