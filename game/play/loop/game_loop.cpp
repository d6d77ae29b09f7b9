#include "game/play/loop/game_loop.h"

#include <string>

#include "game/play/loop/frame_body.h"
#include "game/play/loop/loop_head.h"
#include "game/play/save/save_game.h"
#include "runtime/core/harness.h"

namespace play {
namespace {

// ZORVAK_SAVE_AT: the world after the frame body of chosen game frames, under a name of its own.
void SaveWhenWanted(game::Session& game) {
    const int32_t frame = game.Loop.GameFrame;
    if (!rt::harness::SaveWanted(frame)) return;
    const game::Settings& s = game.Settings;
    SaveGame(*game.World,
             {game.Camera.CameraX, game.Camera.CameraY, s.F9_Sturm, s.Schwierigkeitsgrad, s.TagNacht},
             "frame" + std::to_string(frame));
}

void LeaveGameLoop(game::Session& game) {
    game.InputState.TextEntry.TextInputActive = 0;
    game.InputState.TextEntry.ChatOpen = 0;
    game.Input->SetGameFrame(0);
}

}  // namespace

void GameLoopHead(game::Session& game) {
    for (;;) {
        game.Loop.GameFrame += 1;
        RunLoopHead(game);
        if (!RunFrameBody(game)) break;
        SaveWhenWanted(game);
    }
    LeaveGameLoop(game);
}

}  // namespace play
