#include "game/play/save/save_game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/play/save/save_bytes.h"
#include "game/testing/save_test_bytes.h"
#include "game/testing/save_test_worlds.h"
#include "runtime/core/files.h"
#include "runtime/core/paths.h"
#include "runtime/core/tests/temp_files.h"
#include "runtime/core/tests/temp_folder.h"

namespace play {
namespace {

using testing::EmptyListOffsets;
using testing::I32At;
using testing::PutI32;
using testing::RichValues;
using testing::RichWorld;
using testing::SmallWorld;

const SaveGameValues kValues{
    .CameraX = 10, .CameraY = 20, .F9_Sturm = 1, .Schwierigkeitsgrad = 2, .TagNacht = 1};

std::string Encode(const World& world, const SaveGameValues& values = kValues) {
    std::optional<std::string> bytes = EncodeSaveGame(world, values);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or("");
}

ParsedSaveGame Parse(const std::string& bytes) {
    std::optional<ParsedSaveGame> parsed = ParseSaveGame(bytes);
    EXPECT_TRUE(parsed.has_value());
    if (!parsed) return {std::make_unique<World>(), {}};
    return std::move(*parsed);
}

template <class T>
std::vector<T> Records(const rt::RecordList<T>& list) {
    std::vector<T> out;
    list.ForEachConst([&](const T& r) { out.push_back(r); });
    return out;
}

// The text after the settings: the task line and the mission lines.
std::string Tail(const std::string& bytes, int32_t w = 41, int32_t h = 41) {
    return bytes.substr(EmptyListOffsets(w, h).TaskText);
}

TEST(SaveBytes, NumbersAreLittleEndianAndLinesEndInCrLf) {
    SaveWriter w;
    w.I32(0x01020304);
    w.I32(-2);
    w.F32(2.5f);
    w.F32(-0.5f);
    w.CellPosition(10.51f);
    w.Line("K\xE4se");
    ASSERT_TRUE(w.Ok());
    EXPECT_EQ(w.Bytes(),
              std::string("\x04\x03\x02\x01\xFE\xFF\xFF\xFF\x02\0\0\0\0\0\0\0\x50\x01\0\0K\xE4se\r\n", 26));

    SaveReader r(w.Bytes());
    int32_t a, b;
    float c, d, e;
    std::string line;
    r.I32(a);
    r.I32(b);
    r.F32(c);
    r.F32(d);
    r.CellPosition(e);
    r.Line(line);
    EXPECT_TRUE(r.Ok());
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(a, 0x01020304);
    EXPECT_EQ(b, -2);
    EXPECT_EQ(c, 2.0f);
    EXPECT_EQ(d, 0.0f);
    EXPECT_EQ(e, 10.5f);
    EXPECT_EQ(line, "K\xE4se");
}

TEST(SaveBytes, TextsThatCouldNotBeReadBackFailTheWriter) {
    for (const std::string& text : {std::string("a\rb"), std::string("a\nb"), std::string("a\0b", 3)}) {
        SaveWriter w;
        w.Line(text);
        EXPECT_FALSE(w.Ok()) << text;
    }
    SaveWriter zeros;
    zeros.LineWithZeros(std::string("a\0b", 3));
    EXPECT_TRUE(zeros.Ok());
    zeros.LineWithZeros("a\nb");
    EXPECT_FALSE(zeros.Ok());
}

TEST(SaveBytes, AReaderFailsForGoodAtTheFirstMissingValue) {
    const std::string bytes("\x01\0\0\0\x02\0", 6);
    SaveReader r(bytes);
    int32_t v;
    r.I32(v);
    EXPECT_EQ(v, 1);
    r.I32(v);
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(v, 0);
    std::string line = "x";
    r.Line(line);
    EXPECT_EQ(line, "");
    EXPECT_FALSE(r.Ok());

    SaveReader empty("");
    empty.Line(line);
    EXPECT_FALSE(empty.Ok()) << "no line is there at the end";
}

TEST(SaveBytes, ALineWithZerosEndsOnlyAtCrOrLf) {
    struct Case {
        std::string bytes, line;
        bool atEnd;
    };
    const Case cases[] = {
        {std::string("a\0b\r\nc", 6), std::string("a\0b", 3), false},
        {"ab\nc", "ab", false},
        {"ab\rc", "ab", true},  // after a CR the next byte goes too
        {std::string("a\0", 2), std::string("a\0", 2), true},
    };
    for (const Case& c : cases) {
        SaveReader r(c.bytes);
        std::string line;
        r.LineWithZeros(line);
        EXPECT_TRUE(r.Ok());
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(r.AtEnd(), c.atEnd);
    }
}

TEST(SaveLayout, AMapOfFiftyStoresItsGroundAndFog) {
    auto world = SmallWorld();
    world->MapWidth = world->MapHeight = 51;
    world->TerrainGrid(1, 1) = 11;
    world->TerrainGrid(2, 1) = 21;
    world->TerrainGrid(1, 2) = 12;
    world->TerrainGrid(50, 50) = 5050;
    world->TerrainGrid(51, 50) = 999;  // beyond the map
    world->FogGrid(0, 0) = -1;
    world->FogGrid(51, 51) = 0;
    const std::string bytes = Encode(*world);
    const EmptyListOffsets at(51, 51);

    EXPECT_EQ(at.NextObjectId - at.Ground, 2500u * 4);
    EXPECT_EQ(at.GameTime - at.Fog, 2704u * 4);
    EXPECT_EQ(bytes.size(), at.TaskText + 4) << "an empty task line and an empty mission line 0";
    EXPECT_EQ(I32At(bytes, at.MapWidth), 51);
    EXPECT_EQ(I32At(bytes, at.Ground), 11);
    EXPECT_EQ(I32At(bytes, at.Ground + 4), 21) << "x runs inside y";
    EXPECT_EQ(I32At(bytes, at.Ground + 4 * 50), 12);
    EXPECT_EQ(I32At(bytes, at.NextObjectId - 4), 5050);
    EXPECT_EQ(I32At(bytes, at.Fog), -1);
    EXPECT_EQ(I32At(bytes, at.Fog + 4), 1);
    EXPECT_EQ(I32At(bytes, at.GameTime - 4), 0);
    EXPECT_EQ(Tail(bytes, 51, 51), "\r\n\r\n");
}

TEST(SaveLayout, ListsStoreTheirCountAndRecordsOfFixedWidth) {
    auto world = SmallWorld();
    const size_t empty = Encode(*world).size();
    world->Buildings.Add({.Id = 7,
                          .Type = 1400,
                          .Owner = 1,
                          .TileX = 3,
                          .TileY = 4,
                          .Queue = "0712   300",
                          .CurrentItem = 713});
    world->Units.Add({.Id = 8, .Type = 2101, .Owner = 2, .X = 5.5f, .Y = 6.5f, .Path = "%&"});
    const std::string withoutShots = Encode(*world);
    EXPECT_EQ(withoutShots.size(), empty + (21 * 4 + 12) + (34 * 4 + 4));
    EXPECT_EQ(I32At(withoutShots, 0), 1);
    EXPECT_EQ(I32At(withoutShots, 4 + 12 * 4), 713) << "CurrentItem before the queue";
    EXPECT_EQ(withoutShots.substr(4 + 13 * 4, 12), "0712   300\r\n");
    const size_t shotCount = 4 + 21 * 4 + 12 + 4 + 34 * 4 + 4;
    EXPECT_EQ(I32At(withoutShots, shotCount), 0) << "no shots: the count alone";
    EXPECT_EQ(I32At(withoutShots, shotCount + 4), 10) << "then CameraX";

    world->Shots.Add({.ShooterId = 8, .Kind = 3001, .Generation = 16, .Owner = 2, .X = 100, .Y = 200});
    EXPECT_EQ(Encode(*world).size(), withoutShots.size() + 10 * 4);
}

TEST(SaveLayout, FloatsAreStoredRoundedHalfToEvenAndPositionsInPixels) {
    auto world = SmallWorld();
    world->Units.Add({.Id = 100010.4f,
                      .Type = 2101,
                      .Owner = 1,
                      .X = 10.51f,
                      .Y = 3.0f / 64,
                      .Speed = 0.6f,
                      .DestX = 12.5f,
                      .DestY = 13.5f,
                      .Selection = 1.5f,
                      .WaypointX = -2.5f,
                      .Path = ""});
    world->Buildings.Add({.Id = 5,
                          .Type = 1200,
                          .Owner = 1,
                          .Hp = 0.5f,
                          .TileX = 7,
                          .TileY = 7.5f,
                          .Queue = "",
                          .RallyX = 3.5f,
                          .RallyY = 4.5f});
    world->Shots.Add({.Kind = 3001.5f, .Owner = 1, .X = 100.5f, .Y = 101.5f, .Direction = 359.5f});
    world->Sandstorms.Add({.X = -1000.5f, .Y = 0.5f, .Direction = 45.5f});
    const SaveGameValues values{
        .CameraX = -0.5f, .CameraY = -1.5f, .F9_Sturm = 1, .Schwierigkeitsgrad = 2, .TagNacht = 1};
    const std::string bytes = Encode(*world, values);

    const size_t building = 4;
    EXPECT_EQ(I32At(bytes, building + 5 * 4), 0) << "Hp 0.5";
    EXPECT_EQ(I32At(bytes, building + 9 * 4), 224) << "TileX x 32";
    EXPECT_EQ(I32At(bytes, building + 10 * 4), 240) << "TileY 7.5 x 32";
    const size_t unit = building + 21 * 4 + 2 + 4;
    EXPECT_EQ(I32At(bytes, unit), 100010);
    EXPECT_EQ(I32At(bytes, unit + 8 * 4), 336) << "10.51 x 32 = 336.32";
    EXPECT_EQ(I32At(bytes, unit + 9 * 4), 2) << "1.5 pixels to the even neighbour";

    const ParsedSaveGame loaded = Parse(bytes);
    const UnitRecord& u = loaded.Game->Units.Current();
    EXPECT_EQ(u.X, 10.5f);
    EXPECT_EQ(u.Y, 2.0f / 32);
    EXPECT_EQ(u.Speed, 1.0f);
    EXPECT_EQ(u.DestX, 12.0f);
    EXPECT_EQ(u.DestY, 14.0f);
    EXPECT_EQ(u.Selection, 2.0f);
    EXPECT_EQ(u.WaypointX, -2.0f);
    const BuildingRecord& b = loaded.Game->Buildings.Current();
    EXPECT_EQ(b.TileY, 7.5f);
    EXPECT_EQ(b.RallyX, 4.0f);
    EXPECT_EQ(b.RallyY, 4.0f);
    const ShotRecord& s = loaded.Game->Shots.Current();
    EXPECT_EQ(s.Kind, 3002.0f);
    EXPECT_EQ(s.X, 100.0f) << "shots are in pixels already";
    EXPECT_EQ(s.Y, 102.0f);
    EXPECT_EQ(s.Direction, 360.0f);
    const SandstormRecord& storm = loaded.Game->Sandstorms.Current();
    EXPECT_EQ(storm.X, -1000.0f);
    EXPECT_EQ(storm.Y, 0.0f);
    EXPECT_EQ(storm.Direction, 46.0f);
    EXPECT_EQ(loaded.Values.CameraX, 0.0f);
    EXPECT_EQ(loaded.Values.CameraY, -2.0f);
}

TEST(SaveLayout, StatisticsHoldTheSampleBeingFilledUpToTheLastOne) {
    struct Case {
        int32_t index, storedIndex, samples;
    };
    const Case cases[] = {
        {0, 0, 1}, {3, 3, 4}, {10000, 10000, 10001}, {10001, 10001, 10001}, {25000, 10001, 10001}};
    for (const Case& c : cases) {
        auto world = SmallWorld();
        world->StatsSampleIndex = c.index;
        for (int32_t p = 0; p < kStatsPlayers; ++p) {
            world->StatsHistory[p][0] = {p, 10 + p, 20 + p};
            world->StatsHistory[p][kStatsSamples - 1] = {30 + p, 40 + p, 50 + p};
        }
        const std::string bytes = Encode(*world);
        const EmptyListOffsets at(41, 41, c.samples - 1);
        ASSERT_EQ(bytes.size(), at.TaskText + 4) << c.index;
        EXPECT_EQ(I32At(bytes, at.StatsSampleIndex), c.storedIndex);
        EXPECT_EQ(I32At(bytes, at.Samples), 1) << "player 1 first";
        EXPECT_EQ(I32At(bytes, at.Samples + 4), 11);
        EXPECT_EQ(I32At(bytes, at.Samples + 3 * 12 + 8), 24) << "player 4's money ends a sample";

        const ParsedSaveGame loaded = Parse(bytes);
        EXPECT_EQ(loaded.Game->StatsSampleIndex, c.storedIndex);
        EXPECT_EQ(loaded.Game->StatsHistory[4][0], (StatSample{4, 14, 24}));
        EXPECT_EQ(loaded.Game->StatsHistory[5][0], StatSample{}) << "players 5 and 6 are not stored";
        EXPECT_EQ(Encode(*loaded.Game), bytes);
    }
}

TEST(SaveLayout, AWorldTheLoaderWouldRefuseIsNotEncoded) {
    struct Case {
        const char* what;
        void (*change)(World&);
    };
    const Case cases[] = {
        {"a fresh world", [](World& w) { w = World(); }},
        {"map width 40", [](World& w) { w.MapWidth = 40; }},
        {"map height 162", [](World& w) { w.MapHeight = 162; }},
        {"seven players", [](World& w) { w.PlayerCount = 7; }},
        {"no local player", [](World& w) { w.LocalPlayer = 0; }},
        {"local player 7", [](World& w) { w.LocalPlayer = 7; }},
        {"a mission line beyond the limit",
         [](World& w) { w.MissionLines[0].assign(kMaxSaveLineBytes + 1, 'x'); }},
        {"a mission line with a line break", [](World& w) { w.MissionLines[1] = "a\r\nb"; }},
        {"a task text beyond the limit",
         [](World& w) { w.MissionTaskText.assign(kMaxSaveTaskTextBytes + 1, 'x'); }},
    };
    for (const Case& c : cases) {
        auto world = SmallWorld();
        world->MissionLines[0] = "[player]1";
        c.change(*world);
        EXPECT_FALSE(EncodeSaveGame(*world, kValues).has_value()) << c.what;
    }
    auto limits = SmallWorld();
    limits->MapWidth = 161;
    limits->MapHeight = 161;
    limits->PlayerCount = 6;
    limits->LocalPlayer = 6;
    limits->MissionLines[0].assign(kMaxSaveLineBytes, 'x');
    limits->MissionTaskText.assign(kMaxSaveTaskTextBytes, 'x');
    EXPECT_TRUE(EncodeSaveGame(*limits, kValues).has_value());
}

TEST(SaveRoundTrip, ARichWorldSavesLoadsAndSavesToTheSameBytes) {
    const std::string first = Encode(*RichWorld(), RichValues());
    const ParsedSaveGame loaded = Parse(first);
    EXPECT_EQ(Encode(*loaded.Game, loaded.Values), first);
}

TEST(SaveRoundTrip, EveryStoredFieldComesBackAndTheOthersAreZero) {
    auto rich = RichWorld();
    const ParsedSaveGame loaded = Parse(Encode(*rich, RichValues()));
    const World& w = *loaded.Game;

    // The factory: whole values come back as they were.
    BuildingRecord factory = Records(rich->Buildings)[0];
    factory.Hp = 1234;  // 1234.5 to the even neighbour
    factory.ItemTimeLeft = 12;
    factory.RallyX = 14;
    factory.RallyY = 16;
    EXPECT_EQ(Records(w.Buildings)[0], factory);
    EXPECT_EQ(Records(w.Buildings).size(), 4u);

    UnitRecord harvester = Records(rich->Units)[0];
    harvester.Hp = 800;
    harvester.Y = 21.5f;
    harvester.TurnVelocity = 2;
    harvester.Speed = 1;
    harvester.DestX = 12;
    harvester.DestY = 14;
    harvester.ReloadTimer = 4;
    harvester.PlayerOrder = harvester.TrackLaid = 0;
    harvester.TrackX = harvester.TrackY = harvester.TrackHeading = 0;
    EXPECT_EQ(Records(w.Units)[0], harvester);
    EXPECT_EQ(Records(w.Units)[1].PlayerOrder, 0) << "not stored";
    EXPECT_EQ(Records(w.Units)[2].Group, 9);

    const std::vector<ShotRecord> shots = Records(w.Shots);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0], (ShotRecord{.ShooterId = 10034,
                                    .Kind = 3004,
                                    .Generation = 0,
                                    .Owner = 4,
                                    .X = 1296,
                                    .Y = 272,
                                    .Direction = 124,
                                    .Speed = 25,
                                    .Damage = 40,
                                    .Lifetime = 7}));
    EXPECT_EQ(shots[1].X, -4.0f);
    EXPECT_EQ(Records(w.Decorations), Records(rich->Decorations));
    EXPECT_EQ(Records(w.Sandstorms)[1], (SandstormRecord{.X = 301, .Y = 200, .Direction = 46}));

    for (int32_t p = 1; p <= kLastPlayer; ++p) {
        PlayerRecord want = rich->Players[p];
        want.Enemy = want.ResearchLabs = want.ObjectCount = 0;
        want.Threat = "";
        EXPECT_EQ(w.Players[p], want) << p;
    }
    EXPECT_EQ(w.Players[0], PlayerRecord{});
    EXPECT_EQ(w.Players[7], PlayerRecord{});
    EXPECT_EQ(w.TerrainGrid.Cells, rich->TerrainGrid.Cells);
    EXPECT_EQ(w.FogGrid.Cells, rich->FogGrid.Cells);
    EXPECT_EQ(w.StatsHistory[4][3], rich->StatsHistory[4][3]);
    EXPECT_EQ(w.StatsHistory[1][4], StatSample{}) << "beyond the sample being filled";

    EXPECT_EQ(w.MapWidth, 51);
    EXPECT_EQ(w.MapHeight, 46);
    EXPECT_EQ(w.PlayerCount, 4);
    EXPECT_EQ(w.LocalPlayer, 2);
    EXPECT_EQ(w.NextObjectId, 10012);
    EXPECT_EQ(w.GameTime, 7300);
    EXPECT_EQ(w.DayClock, 43210);
    EXPECT_EQ(w.MissionFlag, 1);
    EXPECT_EQ(w.MapIndex, 103);
    EXPECT_EQ(w.StatsSampleIndex, 3);
    EXPECT_EQ(w.Hour, 0) << "not stored";
    EXPECT_EQ(loaded.Values,
              (SaveGameValues{
                  .CameraX = -124, .CameraY = 250, .F9_Sturm = 2, .Schwierigkeitsgrad = 3, .TagNacht = -1}));
}

TEST(SaveTexts, TheTaskTextKeepsItsLineBreaksInOneLine) {
    const std::string texts[] = {"",
                                 "Besiege alle Gegner.",
                                 "Besiege alle Gegner.\r\n",
                                 "Zeile 1\r\nZeile 2\r\n",
                                 "Zeile 1\r\n\r\n\r\nZeile 4\r\n",
                                 "\r\n",
                                 "Sch\xFCtze den \"Konvoi\"!"};
    for (const std::string& text : texts) {
        auto world = SmallWorld();
        world->MissionTaskText = text;
        world->MissionLines[0] = "[player]1";
        world->MissionLines[1] = "[/player]";
        const std::string bytes = Encode(*world);
        std::string line = text;
        for (size_t at; (at = line.find("\r\n")) != std::string::npos;)
            line.replace(at, 2, std::string(1, '\0'));
        EXPECT_EQ(Tail(bytes), line + "\r\n[player]1\r\n[/player]\r\n");

        const ParsedSaveGame loaded = Parse(bytes);
        EXPECT_EQ(loaded.Game->MissionTaskText, text);
        EXPECT_EQ(loaded.Game->MissionLines[0], "[player]1");
        EXPECT_EQ(loaded.Game->MissionLines[1], "[/player]");
        EXPECT_EQ(loaded.Game->MissionLines[2], "");
        EXPECT_EQ(Encode(*loaded.Game), bytes);
    }
}

TEST(SaveTexts, LoneLineBreaksOfATaskTextComeBackAsCrLf) {
    auto world = SmallWorld();
    world->MissionTaskText = "a\rb\nc";
    EXPECT_EQ(Parse(Encode(*world)).Game->MissionTaskText, "a\r\nb\r\nc");
}

TEST(SaveTexts, AFileOfTheOlderOneLineBriefingLayoutLoadsAsBefore) {
    // The older layout wrote a map's one-line briefing with its CR LF, so an empty line follows it.
    std::string bytes = Encode(*SmallWorld());
    bytes.resize(EmptyListOffsets(41, 41).TaskText);
    bytes += "Besiege alle Gegner.\r\n\r\n[player]1\r\n [win]\r\n  [delete]2\r\n [/win]\r\n[/player]\r\n";

    const ParsedSaveGame loaded = Parse(bytes);
    const World& w = *loaded.Game;
    EXPECT_EQ(w.MissionTaskText, "Besiege alle Gegner.");
    EXPECT_EQ(w.MissionLines[0], "");
    EXPECT_EQ(w.MissionLines[1], "[player]1");
    EXPECT_EQ(w.MissionLines[3], "  [delete]2");
    EXPECT_EQ(w.MissionLines[5], "[/player]");
    EXPECT_EQ(w.MissionLines[6], "");
    EXPECT_EQ(Encode(w), bytes) << "saving it again writes the same layout";
    EXPECT_EQ(Encode(*testing::OneLineBriefingWorld()), bytes);
}

TEST(SaveTexts, MissionLinesRunFromEntryZeroToTheFirstEmptyOne) {
    struct Case {
        std::vector<std::string> lines;
        std::string tail;
    };
    const Case cases[] = {
        {{}, "\r\n"},  // entry 0 always
        {{"", "a"}, "\r\na\r\n"},
        {{"a", "b", "", "c"}, "a\r\nb\r\n"},
        {{"  [delete]2", " [/win] "}, "  [delete]2\r\n [/win] \r\n"},
    };
    for (const Case& c : cases) {
        auto world = SmallWorld();
        world->MissionTaskText = "T";
        for (size_t i = 0; i < c.lines.size(); ++i) world->MissionLines[i] = c.lines[i];
        EXPECT_EQ(Tail(Encode(*world)), "T\r\n" + c.tail);
    }

    auto full = SmallWorld();
    for (int32_t i = 0; i < kMissionLines; ++i) full->MissionLines[i] = "[protect]" + std::to_string(i);
    const std::string bytes = Encode(*full);
    std::string tail = "\r\n";
    for (int32_t i = 0; i <= 200; ++i) tail += "[protect]" + std::to_string(i) + "\r\n";
    EXPECT_EQ(Tail(bytes), tail) << "201 lines: entry 201 is the end mark";
    const ParsedSaveGame loaded = Parse(bytes);
    EXPECT_EQ(loaded.Game->MissionLines[200], "[protect]200");
    EXPECT_EQ(loaded.Game->MissionLines[201], "");
}

TEST(SaveTexts, LinesBeyondTheLastMissionLineAreDropped) {
    std::string bytes = Encode(*SmallWorld());
    for (int32_t i = 1; i < 250; ++i) bytes += "[money]" + std::to_string(i) + "\r\n";
    const ParsedSaveGame loaded = Parse(bytes);
    EXPECT_EQ(loaded.Game->MissionLines[0], "");
    EXPECT_EQ(loaded.Game->MissionLines[200], "[money]200");
    EXPECT_EQ(loaded.Game->MissionLines[201], "");
}

TEST(SaveTexts, TheLastLineMayEndWithTheFile) {
    std::string bytes = Encode(*SmallWorld());
    bytes.resize(bytes.size() - 2);
    bytes += "[player]1";
    EXPECT_EQ(Parse(bytes).Game->MissionLines[0], "[player]1");
}

class SaveGameInRunningWorld : public rt::testing::ProgramFolderTest {
  protected:
    void SetUp() override { dir.MakeFolder("SAVE"); }
};

TEST_F(SaveGameInRunningWorld, SaveGameWritesTheFileThatLoadGameReads) {
    auto rich = RichWorld();
    ASSERT_TRUE(SaveGame(*rich, RichValues(), "Spiel 1"));
    const std::string first = dir.Read("SAVE/Spiel 1.sav");
    EXPECT_EQ(first, Encode(*rich, RichValues()));

    auto running = SmallWorld();
    const std::optional<SaveGameValues> values = LoadGame(*running, "spiel 1");
    ASSERT_TRUE(values.has_value()) << "the name is found whatever its case";
    EXPECT_EQ(*values, Parse(first).Values);
    ASSERT_TRUE(SaveGame(*running, *values, "Spiel 2"));
    EXPECT_EQ(dir.Read("SAVE/Spiel 2.sav"), first);
}

TEST_F(SaveGameInRunningWorld, LoadingReplacesWhatTheFileHoldsAndKeepsTheRest) {
    auto running = RichWorld();
    for (int32_t i = 0; i < 40; ++i) running->MissionLines[i] = "[protect]";
    running->TerrainGrid(100, 100) = 7;
    running->PathCache.Add({.Path = "##"});
    running->ObstacleGrid(3, 3) = -1;

    auto file = SmallWorld();
    file->Decorations.Add({.Sprite = 4921, .TileX = 9, .TileY = 9, .Angle = 270});
    file->MissionLines[0] = "[player]1";
    file->LocalPlayer = 1;
    ASSERT_TRUE(SaveGame(*file, kValues, "klein"));
    ASSERT_TRUE(LoadGame(*running, "klein").has_value());

    EXPECT_EQ(Records(running->Decorations), Records(file->Decorations)) << "no decoration of the game left";
    EXPECT_EQ(running->MissionLines[0], "[player]1");
    for (int32_t i = 1; i < kMissionLines; ++i) ASSERT_EQ(running->MissionLines[i], "") << i;
    EXPECT_TRUE(running->Buildings.Empty());
    EXPECT_TRUE(running->Units.Empty());
    EXPECT_TRUE(running->Shots.Empty());
    EXPECT_TRUE(running->Sandstorms.Empty());
    EXPECT_TRUE(running->FloorPlates.Empty());
    EXPECT_TRUE(running->Effects.Empty());
    EXPECT_EQ(running->TerrainGrid(100, 100), 0) << "beyond the map the ground is empty";
    EXPECT_EQ(running->MapWidth, 41);
    EXPECT_EQ(running->StatsSampleIndex, 0);
    EXPECT_EQ(running->StatsHistory[1][3], StatSample{});

    EXPECT_EQ(running->OrderMarkers.Count(), 1u);
    EXPECT_EQ(running->InfoMessages.Count(), 1u);
    EXPECT_EQ(running->PathCache.Count(), 1u);
    EXPECT_EQ(running->ObstacleGrid(3, 3), -1);
    EXPECT_EQ(running->WindAngles[31], 45);
    EXPECT_EQ(running->Hour, 12);
    EXPECT_EQ(running->Players[2].Enemy, 2018);
    EXPECT_EQ(running->Players[2].Threat, "010000|2");
    EXPECT_EQ(running->Players[2].ResearchLabs, 2024);
    EXPECT_EQ(running->Players[2].ObjectCount, 2025);
    EXPECT_EQ(running->Players[2].Money, 0) << "from the file";
    EXPECT_EQ(running->Players[0].Money, 2);
    EXPECT_EQ(running->Players[7].Money, 7002);
}

TEST_F(SaveGameInRunningWorld, TheEmptyNameIsTheFileDotSavAndOtherNamesMustBePlain) {
    auto world = SmallWorld();
    ASSERT_TRUE(SaveGame(*world, kValues, ""));
    EXPECT_TRUE(rt::FileExists("SAVE\\.sav"));
    EXPECT_TRUE(LoadGame(*world, "").has_value());

    for (const char* name : {"../Spiel", "a/b", "a\\b", "..", "x\x01y", "a:b"}) {
        EXPECT_FALSE(SaveGame(*world, kValues, name)) << name;
        EXPECT_FALSE(LoadGame(*world, name).has_value()) << name;
    }
    EXPECT_EQ(rt::ListFolder("SAVE", "*"), std::vector<std::string>{".sav"});
    EXPECT_EQ(rt::ListFolder("", "*"), std::vector<std::string>{});
}

TEST_F(SaveGameInRunningWorld, AFailedSaveLeavesTheOlderSaveWhole) {
    auto world = SmallWorld();
    ASSERT_TRUE(SaveGame(*world, kValues, "alt"));
    const std::string old = dir.Read("SAVE/alt.sav");

    world->MapWidth = 300;
    EXPECT_FALSE(SaveGame(*world, kValues, "alt")) << "a world that cannot be saved";
    EXPECT_EQ(dir.Read("SAVE/alt.sav"), old);

    world->MapWidth = 41;
    // A name so long that the temporary file's name does not fit into the folder.
    const std::string longest = rt::testing::LongestName(".sav");
    dir.Write("SAVE/" + longest, old);
    world->GameTime = 99;
    EXPECT_FALSE(SaveGame(*world, kValues, longest.substr(0, longest.size() - 4)))
        << "the temporary file cannot be created";
    EXPECT_EQ(dir.Read("SAVE/" + longest), old);
}

TEST_F(SaveGameInRunningWorld, WithoutItsFolderASaveFails) {
    std::filesystem::remove(dir / "SAVE");
    EXPECT_FALSE(SaveGame(*SmallWorld(), kValues, "x"));
}

}  // namespace
}  // namespace play
