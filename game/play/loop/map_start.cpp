#include "game/play/loop/map_start.h"

#include <string>

#include "game/play/load/map_loader.h"
#include "game/play/loop/game_loop.h"
#include "runtime/core/harness.h"

namespace play {
namespace {

// The game loop's head takes over here and returns when the player leaves the game or it ends.
void EnterGameLoop(game::Session& game, std::string_view folder, std::string_view name) {
    rt::harness::Trace(
        {"game", std::string(folder) + "/" + std::string(name), std::to_string(rt::harness::FlipsDone())});
    GameLoopHead(game);
}

}  // namespace

bool StartNewGame(game::Session& game, std::string_view mapName) {
    if (!LoadSkirmishMap(game, mapName)) return false;
    EnterGameLoop(game, kSkirmishFolder, mapName);
    return true;
}

bool StartMission(game::Session& game, std::string_view mapName) {
    if (!LoadMissionMap(game, mapName)) return false;
    EnterGameLoop(game, kMissionFolder, mapName);
    return true;
}

}  // namespace play
