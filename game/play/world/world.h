// The world of one running game: lists, players, grids, statistics and the world scalars. It is big
// (several megabytes), so create it on the heap: auto world = std::make_unique<play::World>();
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/play/world/grid.h"
#include "game/play/world/path_strings.h"
#include "game/play/world/picture_sizes.h"
#include "game/play/world/player_record.h"
#include "game/play/world/records.h"
#include "game/play/world/spice_state.h"
#include "runtime/core/record_list.h"

namespace play {

inline constexpr int32_t kPlayerRecords = 8;  // 1 to 6 belong to players
inline constexpr int32_t kLastPlayer = 6;
inline constexpr int32_t kStatsPlayers = 7;
inline constexpr int32_t kStatsSamples = 10001;
inline constexpr int32_t kWindAngles = 42;
inline constexpr int32_t kMaxSandstorms = 3;   // storm k writes WindAngles entry 30 + k
inline constexpr int32_t kMissionLines = 202;  // the last entry stays empty

constexpr bool IsPlayerNumber(int64_t p) {
    return p >= 1 && p <= kLastPlayer;
}

struct World {
    rt::RecordList<UnitRecord> Units;
    rt::RecordList<BuildingRecord> Buildings;
    rt::RecordList<ShotRecord> Shots;
    rt::RecordList<FloorPlateRecord> FloorPlates;
    rt::RecordList<DecorationRecord> Decorations;
    rt::RecordList<SandstormRecord> Sandstorms;
    rt::RecordList<OrderMarkerRecord> OrderMarkers;
    rt::RecordList<EffectRecord> Effects;
    rt::RecordList<PathCacheEntry> PathCache;
    rt::RecordList<InfoMessageRecord> InfoMessages;

    std::array<PlayerRecord, kPlayerRecords> Players{};

    Grid<int32_t> TerrainGrid;   // TerrainKind as its colour value, 0 where the map has no cell
    Grid<int32_t> ObstacleGrid;  // -1 blocked, 0 free
    Grid<int32_t> PathState;     // -1 blocked or outside, 0 free, 1 expanded, 2 frontier, 3 reached this wave
    PathStringGrid PathStrings;
    Grid<int32_t> FogGrid;   // 1 never seen, 0 seen now, -1 seen before
    Grid<int32_t> WallGrid;  // 1 where a wall piece stands

    std::array<std::array<StatSample, kStatsSamples>, kStatsPlayers> StatsHistory{};
    int32_t StatsSampleIndex = 0;
    std::array<int32_t, kWindAngles> WindAngles{};
    SpiceState Spice;
    int32_t StormSwirl = 0;  // 0 to 359, + 1 a frame: turns the directions of the storm dust

    int32_t MapWidth = 0;  // the map file's X + 1
    int32_t MapHeight = 0;
    int32_t PlayerCount = 0;
    int32_t LocalPlayer = 0;
    int32_t NextObjectId = 0;
    int32_t GameTime = 0;
    int32_t DayClock = 0;
    int32_t Hour = 0;
    int32_t MissionFlag = 0;
    int32_t MapIndex = 0;
    int32_t GameOver = 0;      // 1: the loop returned because the game has ended
    int32_t ResultFrames = 0;  // frames the result text was shown
    // The mission script's evaluation: the line being read, and the local player's win and lose results
    // of the last evaluation (1 true, 0 false, -1 no condition found).
    int32_t ScriptCursor = 0;
    int32_t GoalWin = 0;
    int32_t GoalLose = 0;
    int32_t PlayerBlockEnd = 0;
    std::string MissionTaskText;
    std::array<std::string, kMissionLines> MissionLines;

    // Set when this frame's one path search has run.
    bool PathSearchDone = false;
    // 1 while the local player owns a finished radar centre, found anew by every building phase.
    int32_t RadarAvailable = 0;

    PictureSizeTable PictureSizes;
};

}  // namespace play
