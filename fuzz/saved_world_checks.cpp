#include "fuzz/saved_world_checks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "game/common/definition_tables.h"
#include "game/play/world/grid.h"
#include "game/play/world/path_code.h"
#include "runtime/core/numbers.h"
#include "runtime/core/record_list.h"

namespace fuzz {
namespace {

using play::kGridSize;
using MissionLineArray = decltype(play::World::MissionLines);

bool IsItemId(double id) {
    return id >= 0 && id < game::kItemTableSize;
}

bool IsOneLine(std::string_view text) {
    // The length 3 is needed: without it the set would end at the zero byte and only CR and LF
    // would be found.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// The cells the game blocks for a building: from its rounded first cell on, Width / 64 of them, at least one.
bool FootprintOnGrid(float first, int32_t pixels) {
    // The sum is taken in 64 bits, so a position near the int32 limit cannot overflow it. From
    // cell 10, 200 pixels take 200 / 64 = 3 cells and the sum is 13, one past the last cell, hence
    // <=. A width of 30 gives 0, raised to 1.
    const int64_t from = rt::Round(first);
    return pixels >= 0 && from >= 0 && from + std::max(pixels / 64, 1) <= kGridSize;
}

// Two characters make one step, so an odd length means half a cell. An empty path passes.
bool PathOnGrid(const std::string& path) {
    return path.size() % 2 == 0 && path.size() <= play::kMaxSaveLineBytes && IsOneLine(path) &&
           std::all_of(path.begin(), path.end(), [](char c) {
               // Code 35 stands for cell 0, so code 40 is cell 5; codes below 35 turn negative and
               // fail.
               const int32_t cell = play::CellCode(c) - 35;
               return cell >= 0 && cell < kGridSize;
           });
}

// Each line break of a task text is a CR LF pair, which the file stores as one byte.
bool IsTaskText(const std::string& text) {
    // Counts bytes as the file holds them, not characters in memory: "ab", CR LF, "cd" has six
    // characters but counts as five.
    size_t stored = 0;
    for (size_t i = 0; i < text.size(); ++i, ++stored) {
        // A line feed seen here has no CR before it, as the next line steps over the LF of a
        // proper pair.
        if (text[i] == '\0' || text[i] == '\n') return false;
        // The increment moves on to the LF, so the pair adds only one to stored. A CR at the very
        // end fails on the size test.
        if (text[i] == '\r' && (++i == text.size() || text[i] != '\n')) return false;
    }
    return stored <= play::kMaxSaveTaskTextBytes;
}

// No value outside the cells lo..lastX x lo..lastY.
bool EmptyOutside(const play::Grid<int32_t>& grid, int32_t lo, int32_t lastX, int32_t lastY) {
    // Walks the whole grid, not just the map, so a value left anywhere beyond the bounds is found.
    // Both upper bounds are inclusive.
    for (int32_t y = 0; y < kGridSize; ++y)
        for (int32_t x = 0; x < kGridSize; ++x)
            if ((x < lo || x > lastX || y < lo || y > lastY) && grid(x, y) != 0) return false;
    return true;
}

bool AllZero(const play::Grid<int32_t>& grid) {
    return std::all_of(grid.Cells.begin(), grid.Cells.end(), [](int32_t v) { return v == 0; });
}

void CheckRecords(const play::World& w) {
    Check(w.Buildings.Count() <= size_t(play::kMaxSavedBuildings), "building count within the limit");
    w.Buildings.ForEachConst([](const play::BuildingRecord& b) {
        Check(play::IsPlayerNumber(b.Owner), "building owner is a player");
        Check(IsItemId(b.Type) && IsItemId(b.CurrentItem), "building type and item are item ids");
        // Width and Height are pixels while TileX and TileY are cells; FootprintOnGrid does the
        // conversion for each axis.
        Check(FootprintOnGrid(b.TileX, b.Width) && FootprintOnGrid(b.TileY, b.Height),
              "building footprint on the grid");
        Check(b.Queue.size() <= play::kMaxSaveLineBytes && IsOneLine(b.Queue),
              "building queue within its line");
    });
    Check(w.Units.Count() <= size_t(play::kMaxSavedUnits), "unit count within the limit");
    w.Units.ForEachConst([](const play::UnitRecord& u) {
        Check(play::IsPlayerNumber(u.Owner), "unit owner is a player");
        Check(IsItemId(u.Type), "unit type is an item id");
        // The upper bound is exclusive, so a position with its fraction dropped is still a cell of
        // the grid.
        Check(u.X >= 0 && u.X < kGridSize && u.Y >= 0 && u.Y < kGridSize, "unit on the grid");
        Check(PathOnGrid(u.Path), "unit path is pairs of grid cells");
    });
    Check(w.Shots.Count() <= size_t(play::kMaxSavedShots), "shot count within the limit");
    w.Shots.ForEachConst(
        [](const play::ShotRecord& s) { Check(play::IsPlayerNumber(s.Owner), "shot owner is a player"); });
    Check(w.Decorations.Count() <= size_t(play::kMaxSavedDecorations), "decoration count within the limit");
    w.Decorations.ForEachConst([](const play::DecorationRecord& d) {
        Check(play::IsInsideGrid(d.TileX, d.TileY), "decoration on the grid");
    });
    Check(w.Sandstorms.Count() <= size_t(play::kMaxSavedStorms), "storm count within the limit");
}

void CheckPlayers(const play::World& w) {
    // Player numbers run from 1 to 6, and the array has a spare slot at either end. Comparing
    // whole records catches a reader that writes into one of them.
    Check(w.Players[0] == play::PlayerRecord{} && w.Players[play::kLastPlayer + 1] == play::PlayerRecord{},
          "players 0 and 7 as at start-up");
    for (int32_t p = 1; p <= play::kLastPlayer; ++p) {
        const play::PlayerRecord& r = w.Players[p];
        Check(play::IsInsideGrid(r.StartX, r.StartY), "start cell on the grid");
    }
    // A count of 0 is allowed, yet the local player must be a real player even then.
    Check(w.PlayerCount >= 0 && w.PlayerCount <= play::kLastPlayer, "player count 0..6");
    Check(play::IsPlayerNumber(w.LocalPlayer), "local player is a player");
}

void CheckGrids(const play::World& w) {
    Check(w.MapWidth >= 41 && w.MapWidth <= 161 && w.MapHeight >= 41 && w.MapHeight <= 161,
          "map size 41..161");
    // Ground starts at cell 1 and ends one short of the size: a map 41 wide may hold ground in
    // columns 1 to 40.
    Check(EmptyOutside(w.TerrainGrid, 1, w.MapWidth - 1, w.MapHeight - 1), "ground only on the map");
}

void CheckStatistics(const play::World& w) {
    Check(w.StatsSampleIndex >= 0 && w.StatsSampleIndex <= play::kStatsSamples, "sample index 0..10001");
    // The index may be 10001, one past the last sample, when the history is full. The clamp then
    // gives 10000, so no sample of players 1 to 4 counts as beyond the index.
    const int32_t last = std::min(w.StatsSampleIndex, play::kStatsSamples - 1);
    for (int32_t p = 0; p < play::kStatsPlayers; ++p)
        for (int32_t i = 0; i < play::kStatsSamples; ++i)
            if (p < 1 || p > 4 || i > last)
                Check(w.StatsHistory[p][i] == play::StatSample{},
                      "samples only of players 1..4 up to the index");
}

void CheckTexts(const play::World& w) {
    Check(IsTaskText(w.MissionTaskText), "task text within its line");
    // Holds for each entry, including those after an empty one, which a save would leave out.
    for (const std::string& line : w.MissionLines)
        Check(line.size() <= play::kMaxSaveLineBytes && IsOneLine(line), "mission line within its line");
    Check(w.MissionLines.back().empty(), "the last mission entry stays empty");
}

// What a save does not hold is as at start-up in a world read from one.
void CheckUnstoredAsAtStartUp(const play::World& w) {
    w.Units.ForEachConst([](const play::UnitRecord& u) {
        Check(u.PlayerOrder == 0 && u.TrackX == 0 && u.TrackY == 0 && u.TrackHeading == 0 && u.TrackLaid == 0,
              "unstored unit fields are zero");
    });
    w.Shots.ForEachConst(
        [](const play::ShotRecord& s) { Check(s.Generation == 0, "unstored shot field is zero"); });
    Check(w.FloorPlates.Empty() && w.Effects.Empty() && w.OrderMarkers.Empty() && w.PathCache.Empty() &&
              w.InfoMessages.Empty(),
          "lists a save does not hold are empty");
    // Slots 0 and 7 are left out because CheckPlayers has already compared them whole.
    for (int32_t p = 1; p <= play::kLastPlayer; ++p) {
        const play::PlayerRecord& r = w.Players[p];
        Check(r.Enemy == 0 && r.Threat.empty() && r.ResearchLabs == 0 && r.ObjectCount == 0,
              "unstored player fields are zero");
    }
    // Fog may reach one cell further than ground on each side: columns 0 to 41 on a map 41 wide.
    Check(EmptyOutside(w.FogGrid, 0, w.MapWidth, w.MapHeight), "fog only on the map and its border");
    Check(AllZero(w.ObstacleGrid) && AllZero(w.PathState) && AllZero(w.WallGrid), "unstored grids are empty");
    Check(w.Hour == 0 && !w.PathSearchDone &&
              std::all_of(w.WindAngles.begin(), w.WindAngles.end(), [](int32_t a) { return a == 0; }),
          "unstored world values are zero");
}

// Copies a list into a vector in walking order, so that == compares the number of records, their
// order and their contents at once.
template <class T>
std::vector<T> Records(const rt::RecordList<T>& list) {
    std::vector<T> out;
    list.ForEachConst([&](const T& r) { out.push_back(r); });
    return out;
}

MissionLineArray SavedMissionLines(const MissionLineArray& lines) {
    MissionLineArray saved;
    // Entry 0 is kept even when empty; from entry 1 on the first empty one ends the copy. The
    // entries "", "a", "", "b" become "", "a" and then only empty ones.
    for (size_t i = 0; i < saved.size() && (i == 0 || !lines[i].empty()); ++i) saved[i] = lines[i];
    return saved;
}

}  // namespace

void CheckWorldLimits(const play::World& world) {
    CheckRecords(world);
    CheckPlayers(world);
    CheckGrids(world);
    CheckStatistics(world);
    CheckTexts(world);
}

// The limits come first, as the start-up checks rely on CheckPlayers for the two spare player
// slots.
void CheckSavedWorldLimits(const play::World& world, const play::SaveGameValues& values) {
    CheckWorldLimits(world);
    CheckUnstoredAsAtStartUp(world);
    Check(values.F9_Sturm >= 0 && values.F9_Sturm <= play::kMaxSandstorms, "storm setting 0..3");
    Check(values.Schwierigkeitsgrad >= 1 && values.Schwierigkeitsgrad <= 3, "difficulty 1..3");
    Check(values.TagNacht >= -1 && values.TagNacht <= 1, "day and night setting -1..1");
}

// Records are compared whole, so first should have passed CheckSavedWorldLimits: a field that a
// save does not hold would otherwise differ after reading back.
void CheckSameSavedWorld(const play::World& first, const play::World& again) {
    Check(Records(again.Buildings) == Records(first.Buildings), "buildings read back the same");
    Check(Records(again.Units) == Records(first.Units), "units read back the same");
    Check(Records(again.Shots) == Records(first.Shots), "shots read back the same");
    Check(Records(again.Decorations) == Records(first.Decorations), "decorations read back the same");
    Check(Records(again.Sandstorms) == Records(first.Sandstorms), "storms read back the same");
    Check(again.Players == first.Players, "players read back the same");
    Check(again.TerrainGrid.Cells == first.TerrainGrid.Cells && again.FogGrid.Cells == first.FogGrid.Cells,
          "ground and fog read back the same");
    Check(again.StatsHistory == first.StatsHistory && again.StatsSampleIndex == first.StatsSampleIndex,
          "statistics read back the same");
    Check(again.MapWidth == first.MapWidth && again.MapHeight == first.MapHeight &&
              again.PlayerCount == first.PlayerCount && again.LocalPlayer == first.LocalPlayer &&
              again.NextObjectId == first.NextObjectId && again.GameTime == first.GameTime &&
              again.DayClock == first.DayClock && again.MissionFlag == first.MissionFlag &&
              again.MapIndex == first.MapIndex,
          "world values read back the same");
    Check(again.MissionTaskText == first.MissionTaskText, "task text reads back the same");
    // Only first is trimmed. Lines in again beyond the first gap would make the comparison fail,
    // as a save cannot have supplied them.
    Check(again.MissionLines == SavedMissionLines(first.MissionLines),
          "saved mission lines read back the same");
}

}  // namespace fuzz
