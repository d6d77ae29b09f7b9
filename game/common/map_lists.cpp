#include "game/common/map_lists.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "runtime/core/paths.h"

namespace game {
namespace {

constexpr std::string_view kMapEnding = ".karte";

// Fills entries first, first + 1, ... with the folder's map names; returns how many it took.
int32_t ListInto(MapLists& lists, std::string_view folder, int32_t first, int32_t most) {
    const std::vector<std::string> files = rt::ListFolder(folder, "*.karte");
    const int32_t count = std::min(static_cast<int32_t>(files.size()), most);
    for (int32_t k = 0; k < count; ++k) {
        const std::string& name = files[static_cast<size_t>(k)];
        lists.MapNames[static_cast<size_t>(first + k)] = name.substr(0, name.size() - kMapEnding.size());
    }
    return count;
}

}  // namespace

MapLists ListMaps() {
    MapLists lists;
    lists.SkirmishMapCount = ListInto(lists, "KARTEN\\Sofortkampf", 1, kMaxSkirmishMaps);
    lists.MissionMapLast = 100 + ListInto(lists, "KARTEN\\Mission", kFirstMission, kMaxMissions);
    return lists;
}

}  // namespace game
