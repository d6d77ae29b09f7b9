// Every shipped map started by the autostart hook: after its first game frame the running game's save
// holds the ground, players, options, objects, fog and mission lines that the map file defines, its guard
// towers turned into units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/play/world/terrain_kinds.h"
#include "runtime/core/decimal.h"
#include "runtime/core/numbers.h"
#include "tests/game/game_runs.h"

namespace game_e2e {
namespace {

// The order matters: it has to equal the sorted folder listing, Sofortkampf before Mission and by
// name within each kind.
const char* const kShippedMaps[] = {
    "Sofortkampf/Duenenpass",   "Sofortkampf/Felsenring", "Sofortkampf/Spicefelder",
    "Sofortkampf/Wuestensturm", "Mission/1-Landung",      "Mission/2-Vorposten",
    "Mission/3-Spicekrieg",     "Mission/4-Sandsturm",    "Mission/5-Endkampf"};

int32_t Number(const std::string& field) {
    return rt::ParseDecimal(field);
}

// A player with only one of the two option lines keeps 0 for the other, and the save is expected
// to hold that 0 as well.
struct PlayerOptions {
    int32_t AiMask = 0;
    int32_t Money = 0;
};

// "[player]N" names the player of the "[ki]" and "[kapital]" lines that follow.
std::map<int32_t, PlayerOptions> OptionsOf(const mapfile::MapFile& map) {
    // Only players with a "[ki]" or "[kapital]" line get an entry, so the options of the others
    // are not compared. Such a line ahead of the first "[player]" would count for player 0.
    std::map<int32_t, PlayerOptions> options;
    int32_t player = 0;
    for (const std::string& raw : map.Script) {
        const std::string line(rt::TrimBlanks(raw));
        // The offsets are the lengths of the tags: "[player]2" cut at 8 leaves "2".
        if (line.starts_with("[player]")) player = Number(line.substr(8));
        if (line.starts_with("[ki]")) options[player].AiMask = Number(line.substr(4));
        if (line.starts_with("[kapital]")) options[player].Money = Number(line.substr(9));
    }
    return options;
}

// The script without its frame lines and blank lines.
std::vector<std::string> MissionLinesOf(const mapfile::MapFile& map) {
    std::vector<std::string> lines;
    // Trimming serves only the test for blank lines. The line is kept with its indentation, which
    // the save must reproduce, and a '<' marks a frame line only in the first column.
    for (const std::string& line : map.Script)
        if (!rt::TrimBlanks(line).empty() && line[0] != '<') lines.push_back(line);
    return lines;
}

// The parameter is the map's "KIND/NAME", as PlayMap and ReadMapFile take it.
class ShippedMap : public ::testing::TestWithParam<const char*> {};

TEST(ShippedMaps, TheImageHoldsTheseMaps) {
    InstalledGame game;
    std::vector<std::string> found;
    for (const char* kind : {"Sofortkampf", "Mission"}) {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(game.Daten("KARTEN/" + std::string(kind))))
            names.push_back(std::string(kind) + "/" + e.path().stem().string());
        // The directory iterator gives no fixed order, so each kind is sorted on its own before it
        // joins the list.
        std::sort(names.begin(), names.end());
        found.insert(found.end(), names.begin(), names.end());
    }
    // An exact match, so a map added to the image fails here until the list, and with it the test
    // of each map, includes it.
    EXPECT_EQ(found, std::vector<std::string>(std::begin(kShippedMaps), std::end(kShippedMaps)));
}

TEST_P(ShippedMap, TheFirstFramesSaveHoldsWhatTheMapDefines) {
    const std::string map = GetParam();
    InstalledGame game;
    const GameRun run = PlayMap(game, map, 150, {"ZORVAK_SAVE_AT=1"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(GameEntryFlip(run, map), 0);
    const std::optional<play::ParsedSaveGame> save = FrameSave(game, 1);
    ASSERT_TRUE(save);
    const play::World& world = *save->Game;
    const mapfile::MapFile file = ReadMapFile(game, map);

    // One frame at game speed 4 from the configured start hour 12.
    EXPECT_EQ(world.GameTime, 4);
    EXPECT_EQ(world.DayClock, 12 * 3600 + 4);
    EXPECT_EQ(world.MissionFlag, map.starts_with("Mission") ? 1 : 0);
    EXPECT_EQ(world.StatsSampleIndex, 1);

    // Ground, vertex (x, y) of the file in cell (x + 1, y + 1).
    ASSERT_EQ(world.MapWidth, file.Width + 1);
    ASSERT_EQ(world.MapHeight, file.Height + 1);
    for (int32_t x = 0; x < file.Width; ++x)
        for (int32_t y = 0; y < file.Height; ++y)
            ASSERT_EQ(world.TerrainGrid(x + 1, y + 1),
                      play::TerrainOfDigit(static_cast<char>('0' + mapfile::GroundCode(file, x, y))))
                << x << "," << y;

    // Objects in file order: units at their cell centres, buildings on their cells, both x 32 in the file.
    std::vector<play::UnitRecord> units;
    std::vector<play::BuildingRecord> buildings;
    world.Units.ForEachConst([&](const play::UnitRecord& u) { units.push_back(u); });
    world.Buildings.ForEachConst([&](const play::BuildingRecord& b) { buildings.push_back(b); });
    size_t unit = 0, building = 0;
    int32_t startPoints = 0;
    // A guard tower on a map is finished: the first frame turns it into a unit, after the map's units.
    std::vector<mapfile::MapObjectLine> towers;
    const std::map<int32_t, PlayerOptions> options = OptionsOf(file);
    for (size_t n = 0; n < file.Objects.size(); ++n) {
        const mapfile::MapObjectLine& line = file.Objects[n];
        if (mapfile::IsEmptyObjectLine(line)) continue;
        SCOPED_TRACE("object line " + std::to_string(n + 1));
        const int32_t id = Number(line.ItemId), x = Number(line.X), y = Number(line.Y);
        const int32_t owner = Number(line.Player), delay = Number(line.Delay);
        if (id == 900) {
            ++startPoints;
            EXPECT_EQ(world.Players[owner].StartX, x);
            EXPECT_EQ(world.Players[owner].StartY, y);
        } else if (id > 2000) {
            ASSERT_LT(unit, units.size());
            const play::UnitRecord& u = units[unit++];
            EXPECT_EQ(rt::Round(u.Id), mapfile::MapObjectId(n + 1));
            EXPECT_EQ(u.Type, static_cast<float>(id));
            EXPECT_EQ(u.Owner, owner);
            EXPECT_EQ(rt::Round(u.X * 32), x * 32 + 16);
            EXPECT_EQ(rt::Round(u.Y * 32), y * 32 + 16);
            EXPECT_EQ(u.LifeState, -delay);
        } else if (id > 1050 && id < 1060) {
            towers.push_back(line);
        } else {
            ASSERT_LT(building, buildings.size());
            const play::BuildingRecord& b = buildings[building++];
            EXPECT_EQ(b.Id, mapfile::MapObjectId(n + 1));
            // A wall shows the piece of its neighbours, 1000 + their mask.
            if (id == 1000) {
                EXPECT_GE(b.Type, 1000);
                EXPECT_LE(b.Type, 1015);
            } else {
                EXPECT_EQ(b.Type, id);
            }
            EXPECT_EQ(b.Owner, owner);
            EXPECT_EQ(rt::Round(b.TileX * 32), x * 32);
            EXPECT_EQ(rt::Round(b.TileY * 32), y * 32);
            EXPECT_EQ(b.LifeState, -delay);
            EXPECT_EQ(b.Progress, b.ProgressTotal);
        }
    }
    ASSERT_EQ(unit + towers.size(), units.size());
    for (size_t k = 0; k < towers.size(); ++k) {
        SCOPED_TRACE("tower " + std::to_string(k + 1));
        const play::UnitRecord& u = units[unit + k];
        // Numbered in play: the counter starts at the local player's number + 10000.
        EXPECT_EQ(rt::Round(u.Id), 10001 + 10 * static_cast<int32_t>(k + 1));
        EXPECT_EQ(u.Type, static_cast<float>(Number(towers[k].ItemId)));
        EXPECT_EQ(u.Owner, Number(towers[k].Player));
        EXPECT_EQ(rt::Round(u.X * 32), Number(towers[k].X) * 32 + 16);
        EXPECT_EQ(rt::Round(u.Y * 32), Number(towers[k].Y) * 32 + 16);
        EXPECT_EQ(u.LifeState, 0) << "in play at once, whatever its delay";
    }
    EXPECT_EQ(building, buildings.size());

    // Players and their options.
    EXPECT_EQ(world.PlayerCount, startPoints);
    EXPECT_EQ(world.LocalPlayer, 1);
    for (const auto& [player, o] : options) {
        EXPECT_EQ(world.Players[player].AiMask, o.AiMask) << player;
        EXPECT_EQ(world.Players[player].Money, o.Money) << player;
    }
    // The view centres the local start; the frame's last step keeps it over the map, right and bottom last.
    const float centredX = static_cast<float>(-world.Players[1].StartX * 32 + 512);
    const float centredY = static_cast<float>(-world.Players[1].StartY * 32 + 384);
    EXPECT_EQ(save->Values.CameraX, LimitedCamera(centredX, world.MapWidth, 0));
    EXPECT_EQ(save->Values.CameraY, LimitedCamera(centredY, world.MapHeight, 32));

    // Nothing seen yet: the fog updates on the fifth frame first.
    for (int32_t x = 0; x <= world.MapWidth; ++x)
        for (int32_t y = 0; y <= world.MapHeight; ++y) ASSERT_EQ(world.FogGrid(x, y), 1) << x << "," << y;

    const std::vector<std::string> lines = MissionLinesOf(file);
    for (size_t i = 0; i < play::kMissionLines; ++i)
        EXPECT_EQ(world.MissionLines[i], i < lines.size() ? lines[i] : "") << i;
}

INSTANTIATE_TEST_SUITE_P(Image, ShippedMap, ::testing::ValuesIn(kShippedMaps),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // GoogleTest does not accept '/' or '-' in the name of a
                             // parameterized test, so "Mission/1-Landung" becomes
                             // "Mission1Landung". The shortened names have to stay distinct.
                             std::string name = info.param;
                             std::erase_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

}  // namespace
}  // namespace game_e2e
