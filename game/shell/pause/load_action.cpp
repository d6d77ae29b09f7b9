#include "game/shell/pause/load_action.h"

#include <string>

#include "game/play/load/game_save.h"
#include "game/play/loop/game_loop.h"
#include "game/play/save/save_game.h"
#include "game/shell/lobby/host_lobby.h"
#include "game/shell/menu/after_game.h"
#include "game/shell/pause/pause_states.h"
#include "runtime/core/files.h"

namespace shell {
namespace {

// The host checks only that it can read the file; it loads it as the game starts.
bool CanOpenSave(std::string_view saveName) {
    if (!play::IsSaveName(saveName)) return false;
    const std::string path = play::SaveGamePath(saveName);
    return rt::FileExists(path) && rt::File::Open(path, rt::File::Mode::Read).has_value();
}

}  // namespace

void LoadRequest(game::Game& game, int32_t) {
    const std::string& name = game.Settings.savename;
    if (game.MenuChoices.MultiplayerMode == 1) {
        if (CanOpenSave(name)) {
            HostFromSave(game);
        } else {
            game.FrontEnd.MenuState = kLoadScreen;
        }
        return;
    }
    if (!play::LoadGame(game, name)) {
        game.FrontEnd.MenuState = kLoadScreen;
        return;
    }
    play::GameLoopHead(game);
    ApplyAfterGameRule(game);
}

}  // namespace shell
