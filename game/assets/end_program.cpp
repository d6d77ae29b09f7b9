#include "game/assets/end_program.h"

#include <string>

#include "runtime/core/message_box.h"
#include "runtime/core/program_end.h"

namespace game {

void EndProgram(game::Session& game, int32_t exitCode) {
    Program& program = game.Program;
    // A failure while the threads stop or the layers close must not start the release again.
    if (!program.Ending) {
        program.Ending = true;
        for (const std::function<void()>& stop : program.StopThreads) stop();
        if (game.Screen) game.Screen->Close();
        game.Screen = nullptr;
        game.Sound = nullptr;
        game.Input = nullptr;
        program.SoundLayer.reset();
        program.InputLayer.reset();
        program.ScreenLayer.reset();
    }
    rt::EndProcess(exitCode);
}

void FatalError(game::Session& game, std::string_view message) {
    if (game.Screen) game.Screen->Close();
    rt::ShowMessageBox("XQ_VT_Procedure", "! FEHLER !  " + std::string(message), rt::BoxButtons::Ok);
    EndProgram(game, kExitFailed);
}

}  // namespace game
