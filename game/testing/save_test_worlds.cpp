#include "game/testing/save_test_worlds.h"

#include <array>
#include <cstdint>

namespace play::testing {
namespace {

constexpr std::array<int32_t, 5> kGround = {0x004080, 0x0080FF, 0x00FFFF, 0x808000, 0x0000FF};

}  // namespace

std::unique_ptr<World> SmallWorld() {
    auto world = std::make_unique<World>();
    world->MapWidth = 41;
    world->MapHeight = 41;
    world->PlayerCount = 1;
    world->LocalPlayer = 1;
    for (int32_t y = 1; y <= 40; ++y)
        for (int32_t x = 1; x <= 40; ++x) world->TerrainGrid(x, y) = kGround[1];
    world->FogGrid.Fill(1);
    return world;
}

std::unique_ptr<World> RichWorld() {
    auto world = std::make_unique<World>();
    World& w = *world;
    w.MapWidth = 51;
    w.MapHeight = 46;
    for (int32_t y = 1; y <= 45; ++y)
        for (int32_t x = 1; x <= 50; ++x) w.TerrainGrid(x, y) = kGround[(x * 7 + y * 3) % 5];
    for (int32_t y = 0; y <= 46; ++y)
        for (int32_t x = 0; x <= 51; ++x) w.FogGrid(x, y) = (x + 2 * y) % 3 - 1;

    w.Buildings.Add({.Id = 100010,
                     .Type = 1200,
                     .Width = 192,
                     .Height = 128,
                     .Owner = 1,
                     .Hp = 1234.5f,
                     .MaxHp = 1500,
                     .Progress = 800,
                     .ProgressTotal = 800,
                     .TileX = 10,
                     .TileY = 12,
                     .Selection = 2,
                     .Queue = "2201    90 2202   120",
                     .CurrentItem = 2001,
                     .ItemTimeLeft = 12.25f,
                     .ItemTimeTotal = 40,
                     .Energy = -5,
                     .RallyX = 14.5f,
                     .RallyY = 15.75f,
                     .Stance = 3,
                     .LifeState = 0,
                     .SpriteVariant = 1});
    w.Buildings.Add({.Id = 100020,
                     .Type = 1100,
                     .Width = 128,
                     .Height = 128,
                     .Owner = 2,
                     .Hp = 400,
                     .MaxHp = 400,
                     .Progress = 300,
                     .ProgressTotal = 300,
                     .TileX = 30,
                     .TileY = 20,
                     .Queue = "",
                     .RallyX = 30,
                     .RallyY = 20,
                     .LifeState = -3,
                     .SpriteVariant = 2});
    w.Buildings.Add({.Id = 100030,
                     .Type = 1005,
                     .Width = 64,
                     .Height = 64,
                     .Owner = 1,
                     .Hp = 90,
                     .MaxHp = 100,
                     .Progress = 50,
                     .ProgressTotal = 50,
                     .TileX = 5,
                     .TileY = 40,
                     .Queue = "",
                     .LifeState = 2});
    w.Buildings.Add({.Id = 10024,
                     .Type = 1054,
                     .Width = 64,
                     .Height = 64,
                     .Owner = 3,
                     .Hp = 20,
                     .MaxHp = 600,
                     .Progress = 1,
                     .ProgressTotal = 120,
                     .TileX = 44,
                     .TileY = 3,
                     .Queue = "",
                     .RallyX = 45,
                     .RallyY = 4});

    w.Units.Add({.Id = 100040,
                 .Type = 2002,
                 .Width = 60,
                 .Height = 58,
                 .Class = 4,
                 .Owner = 1,
                 .Hp = 799.6f,
                 .MaxHp = 800,
                 .X = 20.5f,
                 .Y = 21.51f,
                 .PushCount = 7,
                 .Heading = 90,
                 .TurnVelocity = 1.5f,
                 .TurnRate = 30,
                 .Speed = 0.6f,
                 .MaxSpeed = 60,
                 .TargetId = 14,
                 .DestX = 12.5f,
                 .DestY = 13.5f,
                 .Selection = 2,
                 .Weapon = 12,
                 .Range = 1,
                 .ShotSpeed = 20,
                 .ReloadTimer = 3.5f,
                 .ReloadTime = 50,
                 .CollectPower = 10,
                 .Damage = 0,
                 .RepairPower = 0,
                 .Cargo = -5,
                 .Stance = 3,
                 .WaypointX = 13,
                 .WaypointY = 14,
                 .PlayerOrder = 1,
                 .Path = "0123AB",
                 .LifeState = 0,
                 .TrackX = 20,
                 .TrackY = 21,
                 .TrackHeading = 90,
                 .TrackLaid = 1,
                 .Group = 3});
    w.Units.Add({.Id = 100051,
                 .Type = 2201,
                 .Width = 40,
                 .Height = 40,
                 .Class = 2,
                 .Owner = 2,
                 .Hp = 150,
                 .MaxHp = 150,
                 .X = 35.25f,
                 .Y = 10.75f,
                 .Heading = 271,
                 .TurnVelocity = -2.5f,
                 .TurnRate = 40,
                 .Speed = 120,
                 .MaxSpeed = 120,
                 .TargetId = -1,
                 .DestX = 35.25f,
                 .DestY = 10.75f,
                 .Selection = 0,
                 .Weapon = 1,
                 .Range = 5,
                 .ShotSpeed = 30,
                 .ReloadTime = 20,
                 .Damage = 12,
                 .Cargo = 0,
                 .Stance = 2,
                 .WaypointX = 35,
                 .WaypointY = 10,
                 .PlayerOrder = -1,
                 .Path = "",
                 .LifeState = -9,
                 .Group = -1});
    w.Units.Add({.Id = 10034,
                 .Type = 1052,
                 .Width = 64,
                 .Height = 64,
                 .Class = 4,
                 .Owner = 4,
                 .Hp = 300,
                 .MaxHp = 300,
                 .X = 40.5f,
                 .Y = 8.5f,
                 .TurnRate = 20,
                 .TargetId = 100051,
                 .DestX = 40.5f,
                 .DestY = 8.5f,
                 .Weapon = 4,
                 .Range = 7,
                 .ShotSpeed = 25,
                 .ReloadTimer = 19.99f,
                 .ReloadTime = 30,
                 .Damage = 40,
                 .Stance = 1,
                 .WaypointX = 40,
                 .WaypointY = 8,
                 .Path = "",
                 .LifeState = 3,
                 .Group = 9});

    w.Shots.Add({.ShooterId = 10034,
                 .Kind = 3004,
                 .Generation = 16,
                 .Owner = 4,
                 .X = 1296.4f,
                 .Y = 272.5f,
                 .Direction = 123.5f,
                 .Speed = 25,
                 .Damage = 40,
                 .RepairPower = 0,
                 .Lifetime = 7});
    w.Shots.Add({.ShooterId = 100040,
                 .Kind = 3012,
                 .Generation = 14,
                 .Owner = 1,
                 .X = -3.5f,
                 .Y = 700,
                 .Direction = 0.5f,
                 .Speed = 20,
                 .Lifetime = 1});

    w.Decorations.Add({.Sprite = 4901, .TileX = 3, .TileY = 4, .Angle = 17});
    w.Decorations.Add({.Sprite = 4913, .TileX = 48, .TileY = 43, .Angle = 270});
    w.Decorations.Add({.Sprite = 4921, .TileX = 2, .TileY = 44, .Angle = 270});
    w.Sandstorms.Add({.X = -1000, .Y = -1000, .Direction = 0, .Reserved = 0});
    w.Sandstorms.Add({.X = 300.7f, .Y = 200.2f, .Direction = 45.5f, .Reserved = 0});

    for (int32_t p = 0; p < kPlayerRecords; ++p) {
        PlayerRecord& r = w.Players[p];
        const int32_t b = 1000 * p;
        r = {.AiMask = b + 1,
             .StartX = 5 + p,
             .StartY = 6 + p,
             .Money = b + 2,
             .Energy = b + 3,
             .Research712 = b + 4,
             .Research713 = b + 5,
             .Research714 = b + 6,
             .Research715 = b + 7,
             .Research716 = b + 8,
             .Research722 = b + 9,
             .Research723 = b + 10,
             .Research724 = b + 11,
             .Research725 = b + 12,
             .Research726 = b + 13,
             .Research731 = b + 14,
             .Research732 = b + 15,
             .Research733 = b + 16,
             .Research734 = b + 17,
             .Enemy = b + 18,
             .Threat = "010000|2",
             .Harvested = b + 19,
             .UnitsLost = b + 20,
             .UnitsKilled = b + 21,
             .BuildingsLost = b + 22,
             .BuildingsDestroyed = b + 23,
             .ResearchLabs = b + 24,
             .ObjectCount = b + 25};
    }
    w.PlayerCount = 4;
    w.LocalPlayer = 2;
    w.NextObjectId = 10012;
    w.GameTime = 7300;
    w.DayClock = 43210;
    w.Hour = 12;
    w.MissionFlag = 1;
    w.MapIndex = 103;

    w.StatsSampleIndex = 3;
    for (int32_t p = 0; p < kStatsPlayers; ++p)
        for (int32_t i = 0; i <= 4; ++i) w.StatsHistory[p][i] = {100 * p + i, 200 * p + i, 300 * p + i};

    w.MissionTaskText = "Zerst\xF6re die Basis.\r\n\r\nSch\xFCtze den Konvoi.\r\n";
    const char* script[] = {"[player]2", " [win]", "  [delete]1", " [/win]", "[/player]"};
    for (size_t i = 0; i < std::size(script); ++i) w.MissionLines[i] = script[i];
    w.MissionLines[7] = "[money]1";  // after the end mark

    w.FloorPlates.Add({.Number = 2, .Sprite = 4421, .TileX = 1, .TileY = 1});
    w.Effects.Add({.Sprite = 31, .Size = 3, .X = 10, .Y = 10, .Speed = 1, .Direction = 5, .Alpha = 200});
    w.OrderMarkers.Add({.Sprite = 1502, .TileX = 12.5f, .TileY = 13.5f, .TargetId = 0});
    w.InfoMessages.Add({.Text = "INFO: Spielstand wurde gespeichert.", .Y = 200});
    w.WindAngles[31] = 45;
    return world;
}

SaveGameValues RichValues() {
    return {.CameraX = -123.5f, .CameraY = 250.25f, .F9_Sturm = 2, .Schwierigkeitsgrad = 3, .TagNacht = -1};
}

std::unique_ptr<World> OneLineBriefingWorld() {
    auto world = SmallWorld();
    world->MissionTaskText = "Besiege alle Gegner.";
    const char* script[] = {"", "[player]1", " [win]", "  [delete]2", " [/win]", "[/player]"};
    for (size_t i = 0; i < std::size(script); ++i) world->MissionLines[i] = script[i];
    return world;
}

std::vector<SeedFile> SeedFiles() {
    const SaveGameValues plain{
        .CameraX = 0, .CameraY = 0, .F9_Sturm = 1, .Schwierigkeitsgrad = 2, .TagNacht = 1};
    return {{"small.sav", EncodeSaveGame(*SmallWorld(), plain).value()},
            {"rich.sav", EncodeSaveGame(*RichWorld(), RichValues()).value()},
            {"one_line_briefing.sav", EncodeSaveGame(*OneLineBriefingWorld(), plain).value()}};
}

}  // namespace play::testing
