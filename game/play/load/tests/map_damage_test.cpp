// Damaged, truncated and hostile map files: refused or clamped, and nothing is written outside a grid or an
// array (run these under AddressSanitizer too).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/load/map_loader.h"
#include "game/play/save/save_game.h"
#include "game/play/world/map_limits.h"
#include "game/play/world/terrain_kinds.h"
#include "game/testing/map_test_game.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

using mapfile::MapObjectLine;
using testing::FileOfLines;
using testing::MapTestGame;
using testing::SandMap;

class DamagedMap : public MapTestGame {
  protected:
    // Loads the bytes as a skirmish map and checks what every loaded world must keep to.
    bool Load(std::string_view bytes) {
        WriteSkirmish("Kaputt", bytes);
        screen.ClearCalls();
        const bool loaded = LoadSkirmishMap(game, "Kaputt");
        if (loaded) ExpectSoundWorld();
        return loaded;
    }

    void ExpectSoundWorld() {
        EXPECT_GE(world.MapWidth, 41);
        EXPECT_LE(world.MapWidth, 161);
        EXPECT_GE(world.MapHeight, 41);
        EXPECT_LE(world.MapHeight, 161);
        EXPECT_GE(world.PlayerCount, 0);
        EXPECT_LE(world.PlayerCount, kLastPlayer);
        EXPECT_TRUE(world.MissionLines.back().empty());
        EXPECT_TRUE(EncodeSaveGame(world, {})) << "the game can be saved";
        world.Units.ForEachConst([&](const UnitRecord& u) {
            EXPECT_TRUE(IsPlayerNumber(u.Owner));
            EXPECT_TRUE(IsMapCell(world, rt::Floor(u.X), rt::Floor(u.Y)));
            EXPECT_LE(u.LifeState, 0);
        });
        world.Buildings.ForEachConst([&](const BuildingRecord& b) {
            EXPECT_TRUE(IsPlayerNumber(b.Owner));
            EXPECT_TRUE(IsMapCell(world, rt::Round(b.TileX), rt::Round(b.TileY)));
            EXPECT_LE(b.LifeState, 0);
        });
        for (int32_t p = 1; p <= kLastPlayer; ++p) {
            EXPECT_GE(world.Players[p].StartX, 0);
            EXPECT_LT(world.Players[p].StartX, world.MapWidth);
            EXPECT_GE(world.Players[p].StartY, 0);
            EXPECT_LT(world.Players[p].StartY, world.MapHeight);
        }
    }
};

std::string RawMap(std::string_view x, std::string_view y, std::string_view ground) {
    return FileOfLines({"{INFOS}", "<Aufgabe>", "a", "</Aufgabe>", "<Hintergrundinfo>", "b",
                        "</Hintergrundinfo>", "{KARTE}", "X : " + std::string(x), "Y : " + std::string(y),
                        std::string(ground), "{Objekte}", "  900   20   20    1    0",
                        " 2101   45   45    1    0", "{Aufgaben}", "<Befehle>", "[player]1", "</Befehle>"});
}

TEST_F(DamagedMap, SizesAreKeptWithinTheEditorsRange) {
    const struct {
        const char *x, *y;
        int32_t width, height;
    } cases[] = {{"50", "50", 51, 51},
                 {"5000", "50", 161, 51},
                 {"50", "-3", 51, 41},
                 {"abc", "", 41, 41},
                 {"2147483648", "161", 161, 161},
                 {"39", "161", 41, 161},
                 {"160", "160", 161, 161},
                 {"40", "40", 41, 41}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Load(RawMap(c.x, c.y, std::string(2500, '3')))) << c.x;
        EXPECT_EQ(world.MapWidth, c.width) << c.x << " " << c.y;
        EXPECT_EQ(world.MapHeight, c.height) << c.x << " " << c.y;
        // Missing ground bytes repeat the last kind read; nothing lies beyond the map.
        EXPECT_EQ(world.TerrainGrid(c.width - 1, c.height - 1), WuesteColour);
        EXPECT_EQ(world.TerrainGrid(c.width, 1), 0);
    }
}

TEST_F(DamagedMap, ForeignGroundBytesRepeatTheKindBefore) {
    // Vertex (x, y) of the file is byte 40 x + y and cell (x + 1, y + 1) of the grid.
    std::string ground(1600, '1');
    ground[0] = 'x';  // nothing read before it: Sand
    ground[41] = '4';
    ground[42] = '0';  // the editor's ground of no kind
    ground[43] = '\xFF';
    ground[80] = '9';  // the first vertex of a column follows the last of the column before
    ASSERT_TRUE(Load(RawMap("40", "40", ground)));
    EXPECT_EQ(world.TerrainGrid(1, 1), SandColour);
    EXPECT_EQ(world.TerrainGrid(1, 2), ErdeColour);
    EXPECT_EQ(world.TerrainGrid(2, 2), SteinColour);
    EXPECT_EQ(world.TerrainGrid(2, 3), SteinColour);
    EXPECT_EQ(world.TerrainGrid(2, 4), SteinColour);
    EXPECT_EQ(world.TerrainGrid(2, 5), ErdeColour);
    EXPECT_EQ(world.TerrainGrid(3, 1), ErdeColour);
}

TEST_F(DamagedMap, StartPointsBeyondThePlayersAreSkippedAndCounted) {
    std::vector<MapObjectLine> objects;
    for (const char* player : {"0", "7", "-1", "99999", "9"})
        objects.push_back({"900", "5", "5", player, ""});
    objects.push_back({"900", "41", "5", "3", ""});  // off a 40 x 40 map
    objects.push_back({"900", "5", "-2", "3", ""});
    for (int32_t i = 0; i < 9; ++i)
        objects.push_back({"900", std::to_string(2 + i), "7", std::to_string(1 + i % 6), ""});
    objects.push_back({"2101", "10", "10", "2", ""});
    WriteSkirmish("Starts", SandMap(40, 40, objects, {"  [kapital]4321"}));
    ASSERT_TRUE(LoadSkirmishMap(game, "Starts"));
    ExpectSoundWorld();
    EXPECT_EQ(world.PlayerCount, 6);
    EXPECT_EQ(world.Players[1].StartX, 8);  // the last of its start points
    EXPECT_EQ(world.Players[3].StartX, 10);
    EXPECT_EQ(world.Players[3].StartY, 7);
    EXPECT_EQ(world.Players[3].Money, 4321);  // the player of the last start point taken
    ASSERT_EQ(world.Units.Count(), 1u);
    world.Units.First();
    EXPECT_EQ(world.Units.Current().Id, 100000.0f + 10 * static_cast<float>(objects.size()));
}

TEST_F(DamagedMap, ObjectsOfNoKnownIdOwnerOrCellAreSkippedButNumbered) {
    const std::vector<MapObjectLine> objects = {
        {"2201", "10", "10", "2", "5"},  // 100010: a real unit before the faulty lines
        {"", "", "", "", ""},            // 100020: the editor's empty line
        {"99999", "10", "10", "1", ""},  // unknown ids
        {"5", "10", "10", "1", ""},
        {"712", "10", "10", "1", ""},
        {"2000", "10", "10", "1", ""},
        {"3001", "10", "10", "1", ""},
        {"-2201", "10", "10", "1", ""},
        {"abc", "10", "10", "1", ""},
        {"2101", "10", "10", "0", ""},  // owners outside 1 to 6
        {"2101", "10", "10", "7", ""},
        {"1100", "10", "10", "-1", ""},
        {"1100", "10", "10", "", ""},
        {"2101", "-1", "10", "1", ""},  // cells off the map
        {"2101", "41", "10", "1", ""},
        {"1100", "10", "99999", "1", ""},
        {"1100", "10", "", "1", "-5"},       // 100170: cell (10, 0) and a delay below zero
        {"1100", "40", "40", "6", "99999"},  // 100180
    };
    WriteSkirmish("Objekte", SandMap(40, 40, objects));
    ASSERT_TRUE(LoadSkirmishMap(game, "Objekte"));
    ExpectSoundWorld();
    ASSERT_EQ(world.Units.Count(), 1u);
    world.Units.First();
    EXPECT_EQ(world.Units.Current().Id, 100010.0f);
    std::vector<BuildingRecord> buildings;
    world.Buildings.ForEachConst([&](const BuildingRecord& b) { buildings.push_back(b); });
    ASSERT_EQ(buildings.size(), 2u);
    EXPECT_EQ(buildings[0].Id, 100170);
    EXPECT_EQ(buildings[0].TileY, 0.0f);
    EXPECT_EQ(buildings[0].LifeState, 0);
    EXPECT_EQ(buildings[0].MaxHp, 350.0f);  // its own values, not the unit's before it
    EXPECT_EQ(buildings[1].Id, 100180);
    EXPECT_EQ(buildings[1].Owner, 6);
    EXPECT_EQ(buildings[1].LifeState, -99999);
}

TEST_F(DamagedMap, FootprintsMustFitTheGrids) {
    world.PictureSizes.Set(1240, 20000, 64);
    world.PictureSizes.Set(1230, 128, 128);
    WriteSkirmish("Riesen", SandMap(40, 40, {{"1240", "5", "5", "1", ""}, {"1230", "39", "39", "1", ""}}));
    ASSERT_TRUE(LoadSkirmishMap(game, "Riesen"));
    ASSERT_EQ(world.Buildings.Count(), 1u);
    world.Buildings.First();
    EXPECT_EQ(world.Buildings.Current().Type, 1230);  // it may reach over the map's border
}

TEST_F(DamagedMap, MissionLinesAreCapped) {
    std::vector<std::string> script;
    for (int32_t i = 0; i < 300; ++i) script.push_back("[kill]" + std::to_string(100000 + i));
    WriteSkirmish("Lang", SandMap(40, 40, {}, script));
    ASSERT_TRUE(LoadSkirmishMap(game, "Lang"));
    EXPECT_EQ(world.MissionLines[0], "[kill]100000");
    EXPECT_EQ(world.MissionLines[200], "[kill]100200");
    EXPECT_EQ(world.MissionLines[201], "");
}

// A script line or a briefing beyond what a save holds would leave a game that cannot be saved, nor a
// networked game be started from the map.
TEST_F(DamagedMap, TextsASaveCannotHoldAreLeftOut) {
    const std::string longest(kMaxSaveLineBytes, '1'), tooLong(kMaxSaveLineBytes + 1, '2');
    mapfile::MapFile map =
        SandMap(40, 40, {{"900", "5", "5", "1", ""}}, {"[kill]100010", tooLong, longest, "[win]"});
    // Each line with its CR LF takes 65536 bytes of the saved text: sixteen fill it.
    map.TaskText.assign(16, std::string(kMaxSaveLineBytes - 1, 'a'));
    map.TaskText.push_back("b");
    map.TaskText.push_back("");
    WriteSkirmish("Lang", map);
    ASSERT_TRUE(LoadSkirmishMap(game, "Lang"));
    ExpectSoundWorld();
    EXPECT_EQ(world.MissionLines[0], "[kill]100010");
    EXPECT_TRUE(world.MissionLines[1] == longest) << world.MissionLines[1].size() << " bytes";
    EXPECT_EQ(world.MissionLines[2], "[win]");
    EXPECT_EQ(world.MissionLines[3], "");
    EXPECT_EQ(world.MissionTaskText.size(), 16 * (kMaxSaveLineBytes + 1));
    EXPECT_TRUE(world.MissionTaskText.ends_with("a\r\n"));
    EXPECT_TRUE(EncodeSaveGame(world, {}).has_value());
}

TEST_F(DamagedMap, OptionsOfNoPlayerChangeNoRecord) {
    WriteSkirmish("Spieler", SandMap(40, 40, {},
                                     {"[kapital]1", "[player]0", "[ki]5", "[player]7", "[kapital]9",
                                      "[player]-1", "[tech]", "[player]99999999999", "[ki]3"}));
    ASSERT_TRUE(LoadSkirmishMap(game, "Spieler"));
    for (const PlayerRecord& p : world.Players) {
        EXPECT_EQ(p.Money, 0);
        EXPECT_EQ(p.AiMask, 0);
        EXPECT_EQ(p.Energy, 0);
    }
}

TEST_F(DamagedMap, FilesWithoutGroundStartNothing) {
    EXPECT_FALSE(Load(std::string(mapfile::kMaxFileBytes + 1, '2')));
    EXPECT_FALSE(Load(""));
    EXPECT_FALSE(Load(std::string(5000, '\0')));
    EXPECT_FALSE(Load("{INFOS}\r\n<Aufgabe>\r\n"));
    EXPECT_FALSE(Load(RawMap("50", "50", std::string(2500, '0'))));
}

TEST_F(DamagedMap, EveryPrefixOfAMapLoadsOnceItHoldsGround) {
    const std::vector<MapObjectLine> objects = {{"900", "5", "5", "1", ""},
                                                {"1200", "8", "8", "1", ""},
                                                {"2002", "9", "9", "1", "2"},
                                                {"900", "30", "30", "2", ""},
                                                {"2101", "30", "31", "2", ""}};
    const std::string bytes =
        Encoded(SandMap(40, 40, objects, {"[player]1", "[kapital]5000", "[player]2", "[ki]15"}));
    const size_t groundStart = bytes.find("Y : 40\r\n") + 8;
    for (size_t length = 0; length <= bytes.size();) {
        SCOPED_TRACE(length);
        ASSERT_EQ(Load(std::string_view(bytes).substr(0, length)), length > groundStart);
        length += length > groundStart + 10 && length + 300 < bytes.size() ? 37 : 1;
    }
}

TEST_F(DamagedMap, RandomDamage) {
    const std::vector<MapObjectLine> objects = {
        {"900", "5", "5", "1", ""},   {"1240", "8", "8", "1", ""},   {"2002", "9", "9", "1", "2"},
        {"900", "30", "30", "2", ""}, {"1000", "30", "31", "2", ""}, {"2402", "20", "21", "2", "1"}};
    const std::string original =
        Encoded(SandMap(40, 40, objects, {"[player]1", "[kapital]5000", "[tech]", "[player]2", "[ki]15"}));
    const char alphabet[] = "0123456789 -\r\n[]{}<>/900X:Y";
    rt::SeedRandom(99);
    for (int32_t round = 0; round < 300; ++round) {
        std::string bytes = original;
        const int32_t changes = 1 + rt::Random(20);
        for (int32_t i = 0; i < changes; ++i) {
            const size_t at = static_cast<size_t>(rt::Random(static_cast<int32_t>(bytes.size()) - 1));
            const int32_t what = rt::Random(2);
            const char c = rt::Random(3) == 0
                               ? static_cast<char>(rt::Random(255))
                               : alphabet[rt::Random(static_cast<int32_t>(sizeof alphabet) - 2)];
            if (what == 0)
                bytes[at] = c;
            else if (what == 1)
                bytes.insert(at, 1, c);
            else
                bytes.erase(at, 1);
        }
        SCOPED_TRACE(round);
        const uint32_t seed = static_cast<uint32_t>(rt::Random(1 << 30));
        Load(bytes);
        rt::SeedRandom(seed);
    }
}

}  // namespace
}  // namespace play
