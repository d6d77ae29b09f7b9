#include "game/shell/startup/layers.h"

#include "game/assets/end_program.h"
#include "runtime/core/message_box.h"
#include "runtime/media/mixer_sound.h"
#include "runtime/media/sdl_screen.h"

namespace shell {
namespace {

[[noreturn]] void SetUpFailed(game::Game& game, const char* text) {
    rt::ShowMessageBox("Error", text, rt::BoxButtons::Ok);
    EndProgram(game, game::kExitFailed);
}

}  // namespace

LayerSetup SdlLayers() {
    return {
        .OpenScreen = [] { return rt::CreateSdlScreen(); },
        .OpenKeyboard = [] { return std::make_unique<rt::Input>(); },
        .Has3DSprites = [] { return rt::SdlHas3DRenderer(); },
        // SDL reports the mouse through the same events as the keyboard.
        .OpenMouse = [] { return true; },
        .OpenMoviePlayback = [] { return rt::CreateMixerSound(); },
    };
}

void SetUpLayers(game::Game& game, const LayerSetup& layers) {
    game::Program& program = game.Program;
    program.ScreenLayer = layers.OpenScreen();
    if (!program.ScreenLayer) SetUpFailed(game, "Can't open DirectX 7 Or later");
    game.Screen = program.ScreenLayer.get();
    program.InputLayer = layers.OpenKeyboard();
    if (!program.InputLayer) SetUpFailed(game, "Can't open DirectX 7 Or later");
    game.Input = program.InputLayer.get();
    if (!layers.Has3DSprites()) SetUpFailed(game, "Direct3D system can't be initialized correctly");
    if (!layers.OpenMouse()) SetUpFailed(game, "Can't open DirectX 7");
    program.SoundLayer = layers.OpenMoviePlayback();
    if (!program.SoundLayer) SetUpFailed(game, "Can't initialize movie playback !");
    game.Sound = program.SoundLayer.get();
}

}  // namespace shell
