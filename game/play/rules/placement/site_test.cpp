#include "game/play/rules/placement/site_test.h"

#include <optional>

#include "game/play/world/item_ids.h"
#include "runtime/core/numbers.h"
#include "runtime/core/record_list.h"

namespace play {
namespace {

constexpr int64_t kTowerPitch = 70;
constexpr int64_t kTilePicture = 64;
constexpr int32_t kFirstEarthTile = 4121;
constexpr int32_t kLastEarthTile = 4124;
constexpr int32_t kCellPixels = 32;
constexpr int64_t kEdgeCells = 1;  // a footprint on the edge's cells is refused

PlacedPicture Placed(const PictureSize& size, int64_t x, int64_t y) {
    return {x, y, size.Width, size.Height};
}

bool IsEarthTile(int32_t sprite) {
    return sprite >= kFirstEarthTile && sprite <= kLastEarthTile;
}

// A tower stands at its cell's centre, so its picture centred there at the wider pitch lies inside the
// footprints that hold its cell.
std::optional<PlacedPicture> TowerPicture(const World& world, const UnitRecord& u) {
    if (!IsTowerType(u.Type)) return std::nullopt;
    return Placed(world.PictureSizes.Get(rt::Round(u.Type)),
                  int64_t{rt::Round(u.X * kTowerPitch)} - u.Width / 2,
                  int64_t{rt::Round(u.Y * kTowerPitch)} - u.Height / 2);
}

}  // namespace

PlacedPicture BuildingPicture(const World& world, const BuildingRecord& b) {
    return Placed(world.PictureSizes.Get(b.Type), rt::Round(b.TileX * kBuildingPitch),
                  rt::Round(b.TileY * kBuildingPitch));
}

std::optional<PlacedPicture> NonEarthPicture(const FloorPlateRecord& plate) {
    if (IsEarthTile(plate.Sprite)) return std::nullopt;
    return PlacedPicture{plate.TileX * kBuildingPitch, plate.TileY * kBuildingPitch, kTilePicture,
                         kTilePicture};
}

bool NearMapEdge(const World& world, const PictureSize& item, int64_t cx, int64_t cy, int64_t margin) {
    const int64_t cellsWide = item.Width / 2 / kCellPixels;
    const int64_t cellsHigh = item.Height / 2 / kCellPixels;
    return cx < margin || cy < margin || cx > world.MapWidth - cellsWide - margin ||
           cy > world.MapHeight - cellsHigh - margin;
}

bool IsSiteBlocked(const World& world, int32_t item, int32_t cx, int32_t cy) {
    const PictureSize picture = world.PictureSizes.Get(item);
    const PlacedPicture site = Placed(picture, cx * kBuildingPitch, cy * kBuildingPitch);
    const PlacedPicture towerSite = Placed(picture, cx * kTowerPitch, cy * kTowerPitch);
    const auto building = [&](const BuildingRecord& b) {
        return PicturesCollide(BuildingPicture(world, b), site);
    };
    const auto tower = [&](const UnitRecord& u) {
        const std::optional<PlacedPicture> there = TowerPicture(world, u);
        return there && PicturesCollide(*there, towerSite);
    };
    const auto ground = [&](const FloorPlateRecord& p) {
        const std::optional<PlacedPicture> there = NonEarthPicture(p);
        return there && PicturesCollide(*there, site);
    };
    return NearMapEdge(world, picture, cx, cy, kEdgeCells) || world.Buildings.AnyConst(building) ||
           world.Units.AnyConst(tower) || world.FloorPlates.AnyConst(ground);
}

}  // namespace play
