// Every shipped map of the installation image loads with its ground, players, options, objects, fog and
// mission lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "game/play/load/map_loader.h"
#include "game/play/world/terrain_kinds.h"
#include "game/testing/map_test_game.h"
#include "runtime/core/decimal.h"
#include "runtime/core/numbers.h"
#include "runtime/core/paths.h"
#include "runtime/media/recording_screen.h"

namespace play {
namespace {

struct PlayerOptions {
    int32_t AiMask, Money;
};

struct ShippedMap {
    const char* Kind;
    const char* Name;
    int32_t Size;  // W = H
    int32_t Players, Units, Buildings, DelayedObjects, MissionLines;
    std::map<int32_t, PlayerOptions> Options;
};

const ShippedMap kShippedMaps[] = {
    {"Sofortkampf", "Duenenpass", 64, 2, 6, 0, 0, 26, {{1, {0, 10000}}, {2, {15, 10000}}}},
    {"Sofortkampf", "Felsenring", 96, 3, 9, 0, 0, 48, {{1, {0, 10000}}, {2, {15, 10000}}, {3, {15, 10000}}}},
    {"Sofortkampf",
     "Spicefelder",
     128,
     4,
     12,
     0,
     0,
     60,
     {{1, {0, 10000}}, {2, {15, 10000}}, {3, {15, 10000}}, {4, {15, 10000}}}},
    {"Sofortkampf", "Wuestensturm", 80, 2, 6, 0, 0, 26, {{1, {0, 10000}}, {2, {15, 10000}}}},
    {"Mission", "1-Landung", 80, 2, 8, 7, 0, 30, {{1, {0, 10000}}, {2, {15, 8000}}}},
    {"Mission", "2-Vorposten", 96, 2, 14, 10, 0, 29, {{1, {0, 8000}}, {2, {15, 10000}}}},
    {"Mission", "3-Spicekrieg", 96, 3, 15, 6, 0, 42, {{1, {0, 10000}}, {2, {15, 12000}}, {3, {15, 12000}}}},
    {"Mission", "4-Sandsturm", 112, 3, 29, 12, 14, 45, {{1, {0, 8000}}, {2, {15, 10000}}, {3, {15, 10000}}}},
    {"Mission",
     "5-Endkampf",
     128,
     4,
     32,
     23,
     2,
     56,
     {{1, {0, 15000}}, {2, {15, 15000}}, {3, {15, 15000}}, {4, {15, 15000}}}},
};

std::string DataFolder() {
    const char* image = std::getenv("ZORVAK_TEST_IMAGE");
    return std::string(image ? image : ".") + "/DATEN/";
}

// The file's lines, read here on their own so that the loaded world is compared with the file itself.
std::vector<std::string> FileLines(const ShippedMap& m) {
    std::ifstream in(DataFolder() + "KARTEN/" + m.Kind + "/" + m.Name + ".karte", std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::vector<std::string> lines;
    for (size_t start = 0, end; start < bytes.size(); start = end + 2) {
        end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
    }
    return lines;
}

void PrintTo(const ShippedMap& m, std::ostream* out) {
    *out << m.Kind << "/" << m.Name;
}

int32_t Column(const std::string& line, size_t k) {
    return rt::ParseDecimal(line.substr(5 * k, 5));
}

class ShippedMaps : public ::testing::TestWithParam<ShippedMap> {
  protected:
    ShippedMaps() : saved_(rt::ProgramFolder()) {
        rt::SetProgramFolderForTests(DataFolder());
        game.Screen = &screen;
        game.Tables = testing::ShippedTables();
        game.Settings.TECH_STUFE = 1;
        game.World->LocalPlayer = 1;
    }
    ~ShippedMaps() override { rt::SetProgramFolderForTests(saved_); }

    std::string saved_;
    rt::RecordingScreen screen;
    game::Game game;
    World& world = *game.World;
};

TEST_P(ShippedMaps, Loads) {
    const ShippedMap& m = GetParam();
    const std::vector<std::string> lines = FileLines(m);
    ASSERT_GT(lines.size(), 12u);
    ASSERT_EQ(m.Kind == std::string("Mission") ? LoadMissionMap(game, m.Name) : LoadSkirmishMap(game, m.Name),
              true);

    EXPECT_EQ(world.MissionFlag, m.Kind == std::string("Mission") ? 1 : 0);
    EXPECT_EQ(world.MissionTaskText, lines[2] + "\r\n");
    EXPECT_EQ(world.MapWidth, m.Size + 1);
    EXPECT_EQ(world.MapHeight, m.Size + 1);

    // Ground: the digit line after "{KARTE}" and the size lines, x outer.
    const size_t mapLine =
        static_cast<size_t>(std::find(lines.begin(), lines.end(), "{KARTE}") - lines.begin());
    ASSERT_LT(mapLine + 4, lines.size());
    EXPECT_EQ(lines[mapLine + 1], "X : " + std::to_string(m.Size));
    const std::string& ground = lines[mapLine + 3];
    ASSERT_EQ(ground.size(), static_cast<size_t>(m.Size * m.Size));
    const int32_t kinds[] = {ErdeColour, SandColour, WuesteColour, SteinColour, SpiceColour};
    for (int32_t x = 1; x <= m.Size; ++x)
        for (int32_t y = 1; y <= m.Size; ++y)
            ASSERT_EQ(world.TerrainGrid(x, y), kinds[ground[(x - 1) * m.Size + y - 1] - '1'])
                << x << "," << y;
    EXPECT_GE(world.FloorPlates.Count(), static_cast<size_t>((m.Size - 1) * (m.Size - 1)));

    // Players and their options.
    EXPECT_EQ(world.PlayerCount, m.Players);
    for (const auto& [player, options] : m.Options) {
        const PlayerRecord& p = world.Players[player];
        EXPECT_EQ(p.AiMask, options.AiMask) << player;
        EXPECT_EQ(p.Money, options.Money) << player;
        EXPECT_EQ(p.Research734, 1) << player;
        EXPECT_EQ(p.Threat, "000000|0") << player;
    }

    // Objects: each one is the object line its number names, with its values.
    ASSERT_EQ(lines[mapLine + 4], "{Objekte}");
    const size_t objectsStart = mapLine + 5;
    size_t units = 0, buildings = 0, delayed = 0;
    world.Units.ForEachConst([&](const UnitRecord& u) {
        ++units;
        delayed += u.LifeState < 0;
        const std::string& line = lines[objectsStart + (rt::Round(u.Id) - 100000) / 10 - 1];
        EXPECT_EQ(u.Type, static_cast<float>(Column(line, 0)));
        EXPECT_EQ(u.X, Column(line, 1) + 0.5f);
        EXPECT_EQ(u.Y, Column(line, 2) + 0.5f);
        EXPECT_EQ(u.Owner, Column(line, 3));
        EXPECT_EQ(u.LifeState, -Column(line, 4));
        EXPECT_GT(u.MaxHp, 0.0f);
        EXPECT_EQ(u.Hp, u.MaxHp);
        EXPECT_EQ(u.Stance, u.Type < 2100 ? 3 : 2);
    });
    world.Buildings.ForEachConst([&](const BuildingRecord& b) {
        ++buildings;
        delayed += b.LifeState < 0;
        const std::string& line = lines[objectsStart + (b.Id - 100000) / 10 - 1];
        EXPECT_EQ(b.Type >= 1050 ? b.Type : 1000, Column(line, 0) >= 1050 ? Column(line, 0) : 1000);
        EXPECT_EQ(b.TileX, static_cast<float>(Column(line, 1)));
        EXPECT_EQ(b.TileY, static_cast<float>(Column(line, 2)));
        EXPECT_EQ(b.Owner, Column(line, 3));
        EXPECT_EQ(b.LifeState, -Column(line, 4));
        EXPECT_GT(b.MaxHp, 0.0f);
        EXPECT_EQ(b.Progress, b.ProgressTotal);
    });
    EXPECT_EQ(units, static_cast<size_t>(m.Units));
    EXPECT_EQ(buildings, static_cast<size_t>(m.Buildings));
    EXPECT_EQ(delayed, static_cast<size_t>(m.DelayedObjects));
    EXPECT_EQ(world.NextObjectId, 10001);

    // Decorations only on their ground; the radar's fog dark everywhere.
    world.Decorations.ForEachConst([&](const DecorationRecord& d) {
        const int32_t at = world.TerrainGrid(d.TileX, d.TileY);
        EXPECT_TRUE(at == SandColour || at == WuesteColour) << d.Sprite;
    });
    for (int32_t x = 0; x <= world.MapWidth; ++x)
        for (int32_t y = 0; y <= world.MapHeight; ++y) ASSERT_EQ(world.FogGrid(x, y), 1);
    const rt::Image* fog = screen.PictureImage(202);
    ASSERT_NE(fog, nullptr);
    for (uint32_t pixel : fog->pixels) ASSERT_EQ(pixel, rt::Argb(10, 10, 10));

    // Mission lines: the script without its frame, from entry 0 on.
    int32_t stored = 0;
    while (!world.MissionLines[static_cast<size_t>(stored)].empty()) ++stored;
    EXPECT_EQ(stored, m.MissionLines);
    EXPECT_EQ(world.MissionLines[0], "[player]1");
    EXPECT_EQ(world.MissionLines[static_cast<size_t>(stored) - 1], "[/player]");
}

INSTANTIATE_TEST_SUITE_P(Image, ShippedMaps, ::testing::ValuesIn(kShippedMaps),
                         [](const ::testing::TestParamInfo<ShippedMap>& info) {
                             std::string name = info.param.Name;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace play
