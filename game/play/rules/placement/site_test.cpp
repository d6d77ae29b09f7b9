#include "game/play/rules/placement/site_test.h"

#include "game/play/world/item_ids.h"
#include "runtime/core/numbers.h"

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

bool BlockedByBuilding(const World& world, const PictureSize& item, int32_t cx, int32_t cy) {
    const PlacedPicture site = Placed(item, cx * kBuildingPitch, cy * kBuildingPitch);
    bool blocked = false;
    world.Buildings.ForEachConst([&](const BuildingRecord& b) {
        const PlacedPicture there =
            Placed(world.PictureSizes.Get(b.Type), rt::Round(b.TileX * kBuildingPitch),
                   rt::Round(b.TileY * kBuildingPitch));
        blocked = blocked || PicturesCollide(there, site);
    });
    return blocked;
}

// A tower stands at its cell's centre, so its picture centred there at the wider pitch lies inside the
// footprints that hold its cell.
bool BlockedByTower(const World& world, const PictureSize& item, int32_t cx, int32_t cy) {
    const PlacedPicture site = Placed(item, cx * kTowerPitch, cy * kTowerPitch);
    bool blocked = false;
    world.Units.ForEachConst([&](const UnitRecord& u) {
        if (!IsTowerType(u.Type)) return;
        const PlacedPicture there = Placed(world.PictureSizes.Get(rt::Round(u.Type)),
                                           int64_t{rt::Round(u.X * kTowerPitch)} - u.Width / 2,
                                           int64_t{rt::Round(u.Y * kTowerPitch)} - u.Height / 2);
        blocked = blocked || PicturesCollide(there, site);
    });
    return blocked;
}

bool BlockedByGround(const World& world, const PictureSize& item, int32_t cx, int32_t cy) {
    const PlacedPicture site = Placed(item, cx * kBuildingPitch, cy * kBuildingPitch);
    bool blocked = false;
    world.FloorPlates.ForEachConst([&](const FloorPlateRecord& p) {
        if (IsEarthTile(p.Sprite)) return;
        const PlacedPicture tile{p.TileX * kBuildingPitch, p.TileY * kBuildingPitch, kTilePicture,
                                 kTilePicture};
        blocked = blocked || PicturesCollide(tile, site);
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
    return BeyondMapEdge(world, picture, cx, cy) || BlockedByBuilding(world, picture, cx, cy) ||
           BlockedByTower(world, picture, cx, cy) || BlockedByGround(world, picture, cx, cy);
}

}  // namespace play
