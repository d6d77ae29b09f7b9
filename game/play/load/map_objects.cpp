#include "game/play/load/map_objects.h"

#include <algorithm>

#include "game/assets/loading_screen.h"
#include "game/play/world/add_records.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/map_limits.h"
#include "runtime/core/decimal.h"
#include "runtime/core/files.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kStartPoint = 900;
constexpr int32_t kFirstUnit = 2001;

// The numbers of one object line.
struct ObjectLine {
    int32_t Id, X, Y, Owner, Delay;
};

// Work vehicles go about their work, fighters pursue.
int32_t UnitStance(int32_t id) {
    return id == 2001 || id == 2002 ? kStanceRoutine : kStanceHunting;
}

// The stance that a building gives the units it produces.
int32_t BuildingStance(int32_t id) {
    if (id == kWorkVehicleFactory) return kStanceRoutine;
    return id > kWorkVehicleFactory && id < 1270 ? kStanceHunting : kStancePassive;
}

void AddMapUnit(World& world, const game::Tables& tables, const ObjectLine& o) {
    const game::UnitRow* unit = game::FindInfoRow(tables.Units, o.Id);
    if (!unit) return;
    // A weapon that the table lacks leaves the unit unarmed.
    const game::WeaponRow* found = game::FindInfoRow(tables.Weapons, unit->Weapon);
    const game::WeaponRow weapon = found ? *found : game::WeaponRow{};
    const float x = static_cast<float>(o.X);
    const float y = static_cast<float>(o.Y);
    AddUnit(world, {.Id = static_cast<float>(world.NextObjectId),
                    .Type = static_cast<float>(o.Id),
                    .Class = unit->Class,
                    .Owner = o.Owner,
                    .Hp = static_cast<float>(unit->MaxHp),
                    .MaxHp = static_cast<float>(unit->MaxHp),
                    .X = x + 0.5f,
                    .Y = y + 0.5f,
                    .TurnRate = static_cast<float>(unit->TurnRate),
                    .MaxSpeed = static_cast<float>(unit->MaxSpeed),
                    .TargetId = -1.0f,
                    .DestX = x,
                    .DestY = y,
                    .Weapon = unit->Weapon,
                    .Range = static_cast<float>(weapon.Range),
                    .ShotSpeed = static_cast<float>(weapon.ShotSpeed),
                    .ReloadTime = static_cast<float>(weapon.ReloadTime),
                    .CollectPower = static_cast<float>(weapon.CollectPower),
                    .Damage = static_cast<float>(weapon.Damage),
                    .RepairPower = static_cast<float>(weapon.RepairPower),
                    .Stance = UnitStance(o.Id),
                    .WaypointX = x,
                    .WaypointY = y,
                    .PlayerOrder = -1,
                    .LifeState = -o.Delay,
                    .TrackX = -100.0f,
                    .TrackY = -100.0f,
                    .TrackHeading = -100.0f,
                    .Group = -1});
}

void AddMapBuilding(World& world, const game::Tables& tables, const ObjectLine& o) {
    const game::BuildingRow* building = game::FindInfoRow(tables.Buildings, o.Id);
    if (!building) return;
    // The footprint comes from the picture; it must lie inside the grids.
    PictureSize picture = world.PictureSizes.Get(o.Id);
    if (!IsInsideGrid(int64_t{o.X} + std::max(picture.Width / 64 - 1, 0),
                      int64_t{o.Y} + std::max(picture.Height / 64 - 1, 0)))
        return;
    const float x = static_cast<float>(o.X);
    const float y = static_cast<float>(o.Y);
    const float hp = static_cast<float>(building->MaxHp);
    const float total = static_cast<float>(building->ProgressTotal);
    AddBuilding(world, {.Id = world.NextObjectId,
                        .Type = o.Id,
                        .Owner = o.Owner,
                        .Hp = hp,
                        .MaxHp = hp,
                        .Progress = total,
                        .ProgressTotal = total,
                        .TileX = x,
                        .TileY = y,
                        .Energy = building->Energy,
                        .RallyX = x,
                        .RallyY = y,
                        .Stance = BuildingStance(o.Id),
                        .LifeState = -o.Delay});
}

void AddMapObject(World& world, const game::Tables& tables, const mapfile::MapObjectLine& line) {
    ObjectLine o{rt::ParseDecimal(line.ItemId), rt::ParseDecimal(line.X), rt::ParseDecimal(line.Y),
                 rt::ParseDecimal(line.Player), rt::ParseDecimal(line.Delay)};
    // An empty line reads as id 0, which no table holds.
    if (o.Id == kStartPoint || o.Id <= 0) return;
    if (!IsPlayerNumber(o.Owner) || !IsMapCell(world, o.X, o.Y)) return;
    // A delay below 0 would mark the object as dying.
    o.Delay = std::max(o.Delay, 0);
    if (o.Id >= kFirstUnit)
        AddMapUnit(world, tables, o);
    else
        AddMapBuilding(world, tables, o);
}

}  // namespace

std::vector<int32_t> ObjectBlockProgress(std::string_view fileBytes) {
    rt::LineReader lines(fileBytes);
    while (!lines.AtEnd() && lines.Next() != "{Objekte}") {
    }
    const size_t start = lines.Position();
    // The loop runs only while bytes follow the block's start, so the share's divisor is never 0.
    const float rest = static_cast<float>(fileBytes.size() - start);
    std::vector<int32_t> percents;
    while (!lines.AtEnd()) {
        percents.push_back(rt::Round(static_cast<float>(lines.Position() - start) / rest * 100.0f));
        if (lines.Next() == "{Aufgaben}") break;
    }
    return percents;
}

void ReadMapObjects(game::Session& game, const mapfile::MapFile& map, const std::vector<int32_t>& progress) {
    World& world = *game.World;
    size_t shown = 0;
    for (const mapfile::MapObjectLine& line : map.Objects) {
        if (shown < progress.size()) game::DrawLoadingScreen(game, progress[shown++]);
        world.NextObjectId += 10;
        AddMapObject(world, game.Tables, line);
    }
    while (shown < progress.size()) game::DrawLoadingScreen(game, progress[shown++]);
}

}  // namespace play
