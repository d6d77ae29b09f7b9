#include "game/play/rules/placement/site_test.h"

#include <optional>

#include "game/play/world/item_ids.h"
#include "runtime/core/numbers.h"
#include "runtime/core/record_list.h"

namespace play {
namespace {

// The pictures have 64 pixels a cell; placed at a wider pitch, two footprints collide exactly when they
// share a cell, although touching rectangles count as colliding.
constexpr int64_t kBuildingPitch = 65;
constexpr int64_t kTowerPitch = 70;
constexpr int64_t kTilePicture = 64;
constexpr int32_t kFirstEarthTile = 4121;
constexpr int32_t kLastEarthTile = 4124;
constexpr int32_t kCellPixels = 32;

PlacedPicture Placed(const PictureSize& size, int64_t x, int64_t y) {
    return {x, y, size.Width, size.Height};
}

bool IsEarthTile(int32_t sprite) {
    return sprite >= kFirstEarthTile && sprite <= kLastEarthTile;
}

std::optional<PlacedPicture> BuildingPicture(const World& world, const BuildingRecord& b) {
    return Placed(world.PictureSizes.Get(b.Type), rt::Round(b.TileX * kBuildingPitch),
                  rt::Round(b.TileY * kBuildingPitch));
}

// A tower stands at its cell's centre, so its picture centred there at the wider pitch lies inside the
// footprints that hold its cell.
std::optional<PlacedPicture> TowerPicture(const World& world, const UnitRecord& u) {
    if (!IsTowerType(u.Type)) return std::nullopt;
    return Placed(world.PictureSizes.Get(rt::Round(u.Type)),
                  int64_t{rt::Round(u.X * kTowerPitch)} - u.Width / 2,
                  int64_t{rt::Round(u.Y * kTowerPitch)} - u.Height / 2);
}

std::optional<PlacedPicture> NoGroundTile(const FloorPlateRecord& p) {
    if (IsEarthTile(p.Sprite)) return std::nullopt;
    return PlacedPicture{p.TileX * kBuildingPitch, p.TileY * kBuildingPitch, kTilePicture, kTilePicture};
}

// Whether a record of the list, as pictureOf places it (nothing: it never blocks), collides with the site.
template <class Record, class PictureOf>
bool AnyCollides(const rt::RecordList<Record>& list, const PlacedPicture& site, PictureOf pictureOf) {
    bool blocked = false;
    list.ForEachConst([&](const Record& r) {
        if (blocked) return;
        if (const std::optional<PlacedPicture> there = pictureOf(r)) blocked = PicturesCollide(*there, site);
    });
    return blocked;
}

bool BeyondMapEdge(const World& world, const PictureSize& item, int32_t cx, int32_t cy) {
    const int64_t cellsWide = item.Width / 2 / kCellPixels;
    const int64_t cellsHigh = item.Height / 2 / kCellPixels;
    return cx < 1 || cy < 1 || cx > world.MapWidth - cellsWide - 1 || cy > world.MapHeight - cellsHigh - 1;
}

}  // namespace

bool IsSiteBlocked(const World& world, int32_t item, int32_t cx, int32_t cy) {
    const PictureSize picture = world.PictureSizes.Get(item);
    const PlacedPicture site = Placed(picture, cx * kBuildingPitch, cy * kBuildingPitch);
    const PlacedPicture towerSite = Placed(picture, cx * kTowerPitch, cy * kTowerPitch);
    return BeyondMapEdge(world, picture, cx, cy) ||
           AnyCollides(world.Buildings, site,
                       [&](const BuildingRecord& b) { return BuildingPicture(world, b); }) ||
           AnyCollides(world.Units, towerSite, [&](const UnitRecord& u) { return TowerPicture(world, u); }) ||
           AnyCollides(world.FloorPlates, site, NoGroundTile);
}

}  // namespace play
