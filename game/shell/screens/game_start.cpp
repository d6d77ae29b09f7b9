#include "game/shell/screens/game_start.h"

#include <string_view>

#include "game/play/loop/map_start.h"
#include "game/shell/lobby/host_lobby.h"
#include "game/shell/menu/after_game.h"
#include "game/shell/screens/single_player_menu.h"

namespace shell {
namespace {

using MapEntry = bool (*)(game::Session&, std::string_view);

// The loader returns once the game loop has returned, or at once when it could not load the map.
void StartGame(game::Game& game, MapEntry entry, int32_t mapIndex, int32_t list) {
    const std::string_view name = MapName(game.MapLists, mapIndex);
    play::World& world = *game.World;
    const int32_t localPlayer = world.LocalPlayer;
    world.LocalPlayer = 1;
    if (name.empty() || !entry(game, name)) {
        world.LocalPlayer = localPlayer;
        game.FrontEnd.MenuState = list;
        return;
    }
    ApplyAfterGameRule(game);
}

}  // namespace

void StartSkirmishGame(game::Game& game, int32_t) {
    if (game.MenuChoices.MultiplayerMode == 1) {
        StartHostingNewMap(game);
        return;
    }
    StartGame(game, play::StartNewGame, game.Settings.SpielKarte, kSkirmishList);
}

void StartMissionGame(game::Game& game, int32_t) {
    StartGame(game, play::StartMission, game::kFirstMission - 1 + game.Settings.MissionsKarte, kMissionList);
}

}  // namespace shell
