#include "game/shell/startup/autostart.h"

#include <string>

#include "game/shell/screens/game_start.h"
#include "runtime/core/harness.h"
#include "runtime/core/paths.h"

namespace shell {
namespace {

// The entry of MapNames from first to last that holds the name, or 0.
int32_t FindMap(const game::MapLists& lists, int32_t first, int32_t last, std::string_view name) {
    for (int32_t i = first; i <= last && i < game::kMapNameEntries; ++i) {
        if (lists.MapNames[static_cast<size_t>(i)] == name) return i;
    }
    return 0;
}

}  // namespace

bool AutostartWanted() {
    return !rt::harness::Get().autostart.empty();
}

bool Autostart(game::Game& game, std::string_view request) {
    const size_t slash = request.find('/');
    if (slash == std::string_view::npos) return false;
    const std::string_view kind = request.substr(0, slash);
    const std::string_view name = request.substr(slash + 1);
    if (!rt::IsPlainFileName(name)) return false;
    const game::MapLists& lists = game.MapLists;
    if (kind == "Sofortkampf") {
        const int32_t map = FindMap(lists, 1, lists.SkirmishMapCount, name);
        if (map == 0) return false;
        game.Settings.SpielKarte = map;
        StartSkirmishGame(game, kStartSkirmish);
        return true;
    }
    if (kind == "Mission") {
        const int32_t map = FindMap(lists, game::kFirstMission, lists.MissionMapLast, name);
        if (map == 0) return false;
        game.Settings.MissionsKarte = map - 100;
        StartMissionGame(game, kStartMission);
        return true;
    }
    return false;
}

bool Autostart(game::Game& game) {
    return Autostart(game, rt::harness::Get().autostart);
}

}  // namespace shell
