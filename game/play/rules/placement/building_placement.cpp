#include "game/play/rules/placement/building_placement.h"

#include "game/play/rules/ground/passability.h"
#include "game/play/rules/ground/wall_pieces.h"
#include "game/play/rules/placement/site_test.h"
#include "game/play/world/add_records.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/object_ids.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kCellPicture = 64;  // picture pixels a cell

// The upgrade mark that the owner's finished research gives the new building.
int32_t SpriteVariantFor(int32_t item, const PlayerRecord& owner) {
    if (item == kSolarCell && owner.Research732 != 0) return 2;
    if (item == kIncinerator && owner.Research734 != 0) return 1;
    if (item == kWorkVehicleFactory && owner.Research733 != 0) return 1;
    return 0;
}

// Pays and adds the site; false when nothing was placed.
bool BuildSite(World& world, const game::Tables& tables, int32_t item, int32_t cx, int32_t cy,
               int32_t player) {
    const game::BuildingRow* row = game::FindInfoRow(tables.Buildings, item);
    if (row == nullptr || !IsPlayerNumber(player)) return false;
    PlayerRecord& owner = world.Players[static_cast<size_t>(player)];
    if (!rt::TryPay(owner.Money, row->Price)) return false;
    AddConstructionSite(world, *row, cx, cy, player);
    return true;
}

}  // namespace

int32_t StanceFor(int32_t item) {
    if (item == kWorkVehicleFactory) return kStanceRoutine;
    if (IsFactoryNumber(item)) return kStanceHunting;
    return kStancePassive;
}

void AddConstructionSite(World& world, const game::BuildingRow& row, int32_t cx, int32_t cy, int32_t player) {
    const int32_t item = row.Id;
    const PlayerRecord& owner = world.Players[static_cast<size_t>(player)];
    const int32_t id = TakeObjectId(world);
    const PictureSize picture = world.PictureSizes.Get(item);
    world.Buildings.Last();
    AddBuilding(world, {.Id = id,
                        .Type = item,
                        .Owner = player,
                        .Hp = static_cast<float>(row.MaxHp),
                        .MaxHp = static_cast<float>(row.MaxHp),
                        .Progress = 1,
                        .ProgressTotal = static_cast<float>(row.ProgressTotal),
                        .TileX = static_cast<float>(cx),
                        .TileY = static_cast<float>(cy),
                        .Selection = 0,
                        .Queue = "",
                        .CurrentItem = 0,
                        .ItemTimeLeft = 0,
                        .ItemTimeTotal = 0,
                        .Energy = row.Energy,
                        .RallyX = static_cast<float>(int64_t{cx} + picture.Width / kCellPicture),
                        .RallyY = static_cast<float>(int64_t{cy} + picture.Height / kCellPicture),
                        .Stance = StanceFor(item),
                        .LifeState = 0,
                        .SpriteVariant = SpriteVariantFor(item, owner)});
    RebuildPassabilityGrid(world);
}

bool PlaceBuilding(World& world, const game::Tables& tables, int32_t item, int32_t cx, int32_t cy,
                   int32_t player) {
    if (IsSiteBlocked(world, item, cx, cy)) return true;
    BuildSite(world, tables, item, cx, cy, player);
    if (item == kWallPiece) UpdateWallPieces(world);
    return false;
}

}  // namespace play
