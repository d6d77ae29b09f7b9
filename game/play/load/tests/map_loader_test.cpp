#include "game/play/load/map_loader.h"
#include "game/play/loop/map_start.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/world/add_records.h"
#include "game/play/world/terrain_kinds.h"
#include "game/testing/map_test_game.h"
#include "runtime/core/files.h"
#include "runtime/core/harness.h"

namespace play {
namespace {

using mapfile::MapObjectLine;
using testing::FileOfLines;
using testing::LoadingPercents;
using testing::MapTestGame;
using testing::SandMap;

std::vector<UnitRecord> Units(const World& world) {
    std::vector<UnitRecord> out;
    world.Units.ForEachConst([&](const UnitRecord& u) { out.push_back(u); });
    return out;
}

std::vector<BuildingRecord> Buildings(const World& world) {
    std::vector<BuildingRecord> out;
    world.Buildings.ForEachConst([&](const BuildingRecord& b) { out.push_back(b); });
    return out;
}

using MapLoader = MapTestGame;

TEST_F(MapLoader, FiftyByFiftyGroundSizeAndFog) {
    mapfile::MapFile map = SandMap(50, 50, {{"900", "10", "12", "1", ""}, {"900", "40", "38", "2", ""}});
    const char digits[] = "12345";
    for (int32_t x = 0; x < 50; ++x)
        for (int32_t y = 0; y < 50; ++y) mapfile::SetGroundCode(map, x, y, digits[(x * 3 + y) % 5] - '0');
    WriteSkirmish("Fuenfzig", map);
    world.FogGrid.Fill(0);
    world.TerrainGrid.Fill(SteinColour);

    ASSERT_TRUE(LoadSkirmishMap(game, "Fuenfzig"));
    EXPECT_EQ(world.MapWidth, 51);
    EXPECT_EQ(world.MapHeight, 51);
    const int32_t kinds[] = {ErdeColour, SandColour, WuesteColour, SteinColour, SpiceColour};
    for (int32_t x = 0; x <= 52; ++x) {
        for (int32_t y = 0; y <= 52; ++y) {
            const bool inside = x >= 1 && x <= 50 && y >= 1 && y <= 50;
            EXPECT_EQ(world.TerrainGrid(x, y), inside ? kinds[((x - 1) * 3 + y - 1) % 5] : 0)
                << x << "," << y;
            EXPECT_EQ(world.FogGrid(x, y), 1);
        }
    }
    EXPECT_EQ(world.PlayerCount, 2);
    EXPECT_EQ(world.Players[2].StartX, 40);
    EXPECT_EQ(world.Players[2].StartY, 38);
    EXPECT_GE(world.FloorPlates.Count(), 49u * 49u);
}

TEST_F(MapLoader, ObjectsAreNumberedOverEveryLineStartPointsIncluded) {
    std::vector<MapObjectLine> objects = {{"900", "5", "5", "1", ""}, {"900", "40", "40", "2", ""}};
    for (int32_t i = 0; i < 30; ++i)
        objects.push_back(
            {i % 2 ? "2101" : "1000", std::to_string(3 + i), "20", std::to_string(1 + i % 2), ""});
    WriteSkirmish("Zweiunddreissig", SandMap(50, 50, objects));
    game.World->LocalPlayer = 1;

    ASSERT_TRUE(LoadSkirmishMap(game, "Zweiunddreissig"));
    EXPECT_EQ(world.PlayerCount, 2);
    std::vector<int32_t> ids;
    for (const BuildingRecord& b : Buildings(world)) ids.push_back(b.Id);
    for (const UnitRecord& u : Units(world)) ids.push_back(rt::Round(u.Id));
    ASSERT_EQ(ids.size(), 30u);
    for (size_t k = 0; k < 15; ++k) {
        EXPECT_EQ(ids[k], 100030 + 20 * static_cast<int32_t>(k));       // walls: lines 3, 5, 7, ...
        EXPECT_EQ(ids[15 + k], 100040 + 20 * static_cast<int32_t>(k));  // infantry: lines 4, 6, ...
    }
    EXPECT_EQ(world.NextObjectId, 10001);

    game.World->LocalPlayer = 2;
    ASSERT_TRUE(LoadSkirmishMap(game, "Zweiunddreissig"));
    EXPECT_EQ(world.NextObjectId, 10002);
}

TEST_F(MapLoader, UnitTakesItsValuesFromTheTables) {
    WriteSkirmish("Speeder", FileOfLines({"{INFOS}", "<Aufgabe>", "", "</Aufgabe>", "<Hintergrundinfo>", "",
                                          "</Hintergrundinfo>", "{KARTE}", "X : 100", "Y : 100",
                                          std::string(10000, '2'), "{Objekte}", " 2201   82   72    2    9",
                                          "{Aufgaben}", "<Befehle>", "", "</Befehle>"}));
    ASSERT_TRUE(LoadSkirmishMap(game, "Speeder"));
    std::vector<UnitRecord> units = Units(world);
    ASSERT_EQ(units.size(), 1u);
    const UnitRecord& u = units[0];
    EXPECT_EQ(u.Id, 100010.0f);
    EXPECT_EQ(u.Type, 2201.0f);
    EXPECT_EQ(u.Class, 2);
    EXPECT_EQ(u.Owner, 2);
    EXPECT_EQ(u.Hp, 100.0f);
    EXPECT_EQ(u.MaxHp, 100.0f);
    EXPECT_EQ(u.X, 82.5f);
    EXPECT_EQ(u.Y, 72.5f);
    EXPECT_EQ(u.PushCount, 0);
    EXPECT_EQ(u.Heading, 0.0f);
    EXPECT_EQ(u.TurnVelocity, 0.0f);
    EXPECT_EQ(u.TurnRate, 10.0f);
    EXPECT_EQ(u.Speed, 0.0f);
    EXPECT_EQ(u.MaxSpeed, 100.0f);
    EXPECT_EQ(u.TargetId, -1.0f);
    EXPECT_EQ(u.DestX, 82.0f);
    EXPECT_EQ(u.DestY, 72.0f);
    EXPECT_EQ(u.Selection, 0.0f);
    EXPECT_EQ(u.Weapon, 1);
    EXPECT_EQ(u.Range, 5.0f);
    EXPECT_EQ(u.ShotSpeed, 120.0f);
    EXPECT_EQ(u.ReloadTimer, 0.0f);
    EXPECT_EQ(u.ReloadTime, 33.0f);
    EXPECT_EQ(u.CollectPower, 0.0f);
    EXPECT_EQ(u.Damage, 3.0f);
    EXPECT_EQ(u.RepairPower, 0.0f);
    EXPECT_EQ(u.Cargo, 0);
    EXPECT_EQ(u.Stance, 2);
    EXPECT_EQ(u.WaypointX, 82.0f);
    EXPECT_EQ(u.WaypointY, 72.0f);
    EXPECT_EQ(u.PlayerOrder, -1);
    EXPECT_EQ(u.Path, "");
    EXPECT_EQ(u.LifeState, -9);
    EXPECT_EQ(u.TrackX, -100.0f);
    EXPECT_EQ(u.TrackY, -100.0f);
    EXPECT_EQ(u.TrackHeading, -100.0f);
    EXPECT_EQ(u.TrackLaid, 0);
    EXPECT_EQ(u.Group, -1);
    EXPECT_EQ(world.MissionTaskText, "\r\n");
}

TEST_F(MapLoader, StancesByType) {
    const struct {
        const char* id;
        int32_t stance;
    } cases[] = {{"2001", 3}, {"2002", 3}, {"2101", 2}, {"2606", 2}, {"1200", 3}, {"1210", 2},
                 {"1240", 2}, {"1260", 2}, {"1100", 0}, {"1300", 0}, {"1052", 0}, {"1000", 0}};
    std::vector<MapObjectLine> objects;
    for (const auto& c : cases) objects.push_back({c.id, "10", "10", "1", ""});
    WriteSkirmish("Haltungen", SandMap(40, 40, objects));
    ASSERT_TRUE(LoadSkirmishMap(game, "Haltungen"));

    std::vector<UnitRecord> units = Units(world);
    std::vector<BuildingRecord> buildings = Buildings(world);
    ASSERT_EQ(units.size() + buildings.size(), std::size(cases));
    for (const auto& c : cases) {
        const int32_t id = std::stoi(c.id);
        int32_t stance = -1;
        for (const UnitRecord& u : units)
            if (u.Type == static_cast<float>(id)) stance = u.Stance;
        for (const BuildingRecord& b : buildings)
            if (b.Type == id || (id == 1000 && b.Type < 1050)) stance = b.Stance;
        EXPECT_EQ(stance, c.stance) << c.id;
    }
}

TEST_F(MapLoader, BuildingsFromTheMapAreComplete) {
    WriteSkirmish("Fabrik", SandMap(40, 40, {{"1200", "12", "14", "2", "3"}}));
    ASSERT_TRUE(LoadSkirmishMap(game, "Fabrik"));
    std::vector<BuildingRecord> buildings = Buildings(world);
    ASSERT_EQ(buildings.size(), 1u);
    const BuildingRecord& b = buildings[0];
    EXPECT_EQ(b.Id, 100010);
    EXPECT_EQ(b.Type, 1200);
    EXPECT_EQ(b.Owner, 2);
    EXPECT_EQ(b.Hp, 550.0f);
    EXPECT_EQ(b.MaxHp, 550.0f);
    EXPECT_EQ(b.Progress, 80.0f);
    EXPECT_EQ(b.ProgressTotal, 80.0f);
    EXPECT_EQ(b.TileX, 12.0f);
    EXPECT_EQ(b.TileY, 14.0f);
    EXPECT_EQ(b.Selection, 0);
    EXPECT_EQ(b.Queue, "");
    EXPECT_EQ(b.CurrentItem, 0);
    EXPECT_EQ(b.ItemTimeLeft, 0.0f);
    EXPECT_EQ(b.ItemTimeTotal, 0.0f);
    EXPECT_EQ(b.Energy, -2);
    EXPECT_EQ(b.RallyX, 12.0f);
    EXPECT_EQ(b.RallyY, 14.0f);
    EXPECT_EQ(b.Stance, 3);
    EXPECT_EQ(b.LifeState, -3);
    EXPECT_EQ(b.SpriteVariant, 0);
}

TEST_F(MapLoader, FootprintsWallsAndPassability) {
    world.PictureSizes.Set(1240, 192, 192);
    WriteSkirmish("Mauern", SandMap(40, 40,
                                    {{"1240", "10", "20", "1", "4"},
                                     {"1000", "5", "5", "1", ""},
                                     {"1000", "6", "5", "1", ""},
                                     {"1000", "7", "5", "1", ""},
                                     {"1000", "30", "30", "2", ""}}));
    ASSERT_TRUE(LoadSkirmishMap(game, "Mauern"));
    std::vector<int32_t> types;
    for (const BuildingRecord& b : Buildings(world)) types.push_back(b.Type);
    EXPECT_EQ(types, (std::vector<int32_t>{1240, 1001, 1005, 1004, 1000}));
    // A delayed factory already blocks its 3 x 3 cells.
    for (int32_t x = 9; x <= 13; ++x)
        for (int32_t y = 19; y <= 23; ++y)
            EXPECT_EQ(world.ObstacleGrid(x, y), x >= 10 && x <= 12 && y >= 20 && y <= 22 ? -1 : 0)
                << x << "," << y;
}

TEST_F(MapLoader, PlayerOptions) {
    game.Settings.TECH_STUFE = 1;
    WriteSkirmish("Optionen", SandMap(40, 40, {{"900", "5", "5", "1", ""}, {"900", "30", "30", "3", ""}},
                                      {"  [kapital]777", "[player]2", " [option]", "  [ki]15",
                                       "  [kapital]10000", " [/option]", "[player]1", "  [ki]0",
                                       "  [tech]   egal", "[win]", "  [kapital]5"}));
    ASSERT_TRUE(LoadSkirmishMap(game, "Optionen"));
    // Before the first "[player]" the options go to the player of the last start point.
    EXPECT_EQ(world.Players[3].Money, 777);
    EXPECT_EQ(world.Players[2].AiMask, 15);
    EXPECT_EQ(world.Players[2].Money, 10000);
    EXPECT_EQ(world.Players[2].Research712, 0);
    const PlayerRecord& p1 = world.Players[1];
    EXPECT_EQ(p1.AiMask, 0);
    EXPECT_EQ(p1.Money, 5);  // every line counts, inside a block or not
    for (int32_t field : {p1.Energy, p1.Research712, p1.Research713, p1.Research714, p1.Research715,
                          p1.Research716, p1.Research722, p1.Research723, p1.Research724, p1.Research725,
                          p1.Research726, p1.Research731, p1.Research732, p1.Research733, p1.Research734})
        EXPECT_EQ(field, 1);
    EXPECT_EQ(world.Players[1].Threat, "000000|0");
    EXPECT_EQ(world.Players[2].Threat, "000000|0");
    EXPECT_EQ(world.Players[3].Threat, "");  // only players 1 to PlayerCount
}

TEST_F(MapLoader, BriefingTexts) {
    mapfile::MapFile two = SandMap(40, 40);
    two.TaskText = {"Erste Zeile", "Zweite Zeile"};
    WriteSkirmish("Zwei", two);
    ASSERT_TRUE(LoadSkirmishMap(game, "Zwei"));
    EXPECT_EQ(world.MissionTaskText, "Erste Zeile\r\nZweite Zeile\r\n");

    WriteSkirmish(
        "Leer", FileOfLines({"{INFOS}", "<Aufgabe>", "</Aufgabe>", "<Hintergrundinfo>", "</Hintergrundinfo>",
                             "{KARTE}", "X : 40", "Y : 40", std::string(1600, '2'), "{Objekte}", "{Aufgaben}",
                             "<Befehle>", "</Befehle>"}));
    ASSERT_TRUE(LoadSkirmishMap(game, "Leer"));
    EXPECT_EQ(world.MissionTaskText, "");
}

TEST_F(MapLoader, MissionLinesKeepTheirBlanks) {
    WriteSkirmish("Befehle",
                  SandMap(40, 40, {},
                          {"[player]1", "", "   ", " [win]", "  [delete]2", "<Kommentar", " [/win]", "\t"}));
    for (std::string& line : world.MissionLines) line = "alt";
    ASSERT_TRUE(LoadSkirmishMap(game, "Befehle"));
    const std::vector<std::string> expected = {"[player]1", " [win]", "  [delete]2", " [/win]"};
    for (size_t i = 0; i < world.MissionLines.size(); ++i)
        EXPECT_EQ(world.MissionLines[i], i < expected.size() ? expected[i] : "") << i;
}

TEST_F(MapLoader, ClockViewCursorAndFiltering) {
    game.Settings.StartTageszeit = 12;
    game.Settings.TagNacht = 1;
    screen.SetFiltering(true);
    game.Camera = {1.0f, 2.0f};
    world.LocalPlayer = 2;
    WriteSkirmish("Blick", SandMap(80, 80, {{"900", "3", "3", "1", ""}, {"900", "39", "58", "2", ""}}));
    ASSERT_TRUE(LoadSkirmishMap(game, "Blick"));
    EXPECT_EQ(world.DayClock, 43200);
    EXPECT_EQ(world.Hour, 12);
    EXPECT_EQ(world.GameTime, 0);
    EXPECT_EQ(game.Camera.CameraX, -39.0f * 32 + 512);
    EXPECT_EQ(game.Camera.CameraY, -58.0f * 32 + 384);
    EXPECT_EQ(game.Cursor.CursorPixelX, 512);
    EXPECT_EQ(game.Cursor.MouseX, 512);
    EXPECT_EQ(game.Cursor.CursorPixelY, 384);
    EXPECT_EQ(game.Cursor.MouseY, 384);
    EXPECT_FALSE(screen.Filtering());
}

TEST_F(MapLoader, MapIndexKindAndFolder) {
    game.Settings.SpielKarte = 3;
    game.Settings.MissionsKarte = 2;
    WriteSkirmish("Karte", SandMap(40, 40));
    WriteMission("Karte", SandMap(60, 60));
    ASSERT_TRUE(LoadSkirmishMap(game, "Karte"));
    EXPECT_EQ(world.MapIndex, 3);
    EXPECT_EQ(world.MissionFlag, 0);
    EXPECT_EQ(world.MapWidth, 41);
    ASSERT_TRUE(LoadMissionMap(game, "Karte"));
    EXPECT_EQ(world.MapIndex, 102);
    EXPECT_EQ(world.MissionFlag, 1);
    EXPECT_EQ(world.MapWidth, 61);
}

TEST_F(MapLoader, LoadingBarSteps) {
    // Objects block: two lines of 27 bytes, then 37 bytes from "{Aufgaben}" on.
    WriteSkirmish("Balken", SandMap(40, 40, {{"2101", "5", "5", "1", ""}, {"2101", "6", "5", "1", ""}}));
    ASSERT_TRUE(LoadSkirmishMap(game, "Balken"));
    EXPECT_EQ(LoadingPercents(screen), (std::vector<int32_t>{0, 50, 0, 25, 50, 75, 100, 100, 0, 30, 59, 0}));
}

TEST_F(MapLoader, NothingOfThePreviousGameRemains) {
    WriteSkirmish("Erste", SandMap(40, 40, {{"900", "5", "5", "1", ""}, {"2101", "5", "6", "1", ""}},
                                   {"[player]1", "[kapital]9000", "[ki]3"}));
    WriteSkirmish("Zweite", SandMap(40, 40, {{"900", "5", "5", "1", ""}}));
    ASSERT_TRUE(LoadSkirmishMap(game, "Erste"));
    world.Players[1].Harvested = 500;
    world.Players[1].UnitsLost = 2;
    world.Players[4].Enemy = 1;
    AddShot(world, 1, 3001, 16, 1, 0, 0, 0, 1, 1, 0, 5);
    AddEffect(world, 22, 1, 0, 0, 0, 0, 100);

    ASSERT_TRUE(LoadSkirmishMap(game, "Zweite"));
    EXPECT_EQ(world.Players[1].Money, 0);
    EXPECT_EQ(world.Players[1].AiMask, 0);
    EXPECT_EQ(world.Players[1].Harvested, 0);
    EXPECT_EQ(world.Players[1].UnitsLost, 0);
    EXPECT_EQ(world.Players[4].Enemy, 0);
    EXPECT_TRUE(world.Units.Empty());
    EXPECT_TRUE(world.Shots.Empty());
    EXPECT_TRUE(world.Effects.Empty());
}

TEST_F(MapLoader, AMissingMapChangesNothing) {
    WriteSkirmish("Da", SandMap(40, 40, {{"2101", "5", "6", "1", ""}}));
    ASSERT_TRUE(LoadSkirmishMap(game, "Da"));
    screen.ClearCalls();
    const int32_t index = world.MapIndex;

    for (const char* name : {"Fehlt", "", "../Sofortkampf/Da", "Da.karte"}) {
        game.Settings.SpielKarte = 9;
        EXPECT_FALSE(LoadSkirmishMap(game, name)) << name;
        EXPECT_FALSE(LoadMissionMap(game, name)) << name;
    }
    EXPECT_EQ(world.MapIndex, index);
    EXPECT_EQ(world.Units.Count(), 1u);
    EXPECT_TRUE(LoadingPercents(screen).empty());
    EXPECT_TRUE(screen.Calls().empty());
    // Nothing is created either.
    EXPECT_FALSE(rt::FileExists("KARTEN\\Sofortkampf\\Fehlt.karte"));
    EXPECT_FALSE(rt::FileExists("KARTEN\\Mission\\Fehlt.karte"));
}

TEST_F(MapLoader, TracesTheStartOfTheGame) {
    const rt::harness::Settings saved = rt::harness::Get();
    rt::harness::Settings traced = saved;
    traced.traceFile = dir / "trace.txt";
    rt::harness::SetForTests(traced);
    WriteMission("3-Spuren", SandMap(40, 40));
    // Escape pressed in the first game frame and released in the second, which leaves the loop before
    // its flip: the first frame's flip is the only one after the trace line.
    rt::Input input(rt::InputScript({{.byGameFrame = true, .at = 1, .event = {.code = 1, .down = true}},
                                     {.byGameFrame = true, .at = 2, .event = {.code = 1, .down = false}}}));
    game.Input = &input;
    ASSERT_TRUE(StartMission(game, "3-Spuren"));
    const int32_t flips = rt::harness::FlipsDone() - 1;
    rt::harness::SetForTests(saved);
    EXPECT_EQ(dir.Read("trace.txt"), "game\tMission/3-Spuren\t" + std::to_string(flips) + "\n");
}

}  // namespace
}  // namespace play
