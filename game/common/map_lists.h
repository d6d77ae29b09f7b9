// The map files the menus offer and the map loader opens, found once at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

inline constexpr int32_t kMapNameEntries = 202;  // 0 .. 201
inline constexpr int32_t kMaxSkirmishMaps = 100;
inline constexpr int32_t kFirstMission = 101;
inline constexpr int32_t kMaxMissions = 101;

struct MapLists {
    // Entries 1 to SkirmishMapCount: skirmish maps; 101 to MissionMapLast: missions. Each a file name
    // without its ending ".karte"; every other entry is empty.
    std::array<std::string, kMapNameEntries> MapNames;
    int32_t SkirmishMapCount = 0;
    int32_t MissionMapLast = 100;  // 100 + the number of missions
};

// The name at an index of MapNames; empty where no map is, also outside the array.
inline std::string_view MapName(const MapLists& lists, int32_t index) {
    if (index < 0 || index >= kMapNameEntries) return {};
    return lists.MapNames[static_cast<size_t>(index)];
}

// Lists "KARTEN\Sofortkampf" and "KARTEN\Mission" (at most 100 and 101 maps, the first by name).
MapLists ListMaps();

}  // namespace game
