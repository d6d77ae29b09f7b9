#include "game/play/rules/ai/site_pictures.h"

#include "game/play/world/item_ids.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int64_t kTilePicture = 64;
constexpr int64_t kCellPicture = 64;  // picture pixels a cell
constexpr int32_t kFirstEarthTile = 4121;
constexpr int32_t kLastEarthTile = 4124;
constexpr int64_t kEdgeCells = 2;

PlacedPicture Placed(const PictureSize& size, int64_t x, int64_t y) {
    return {x, y, size.Width, size.Height};
}

}  // namespace

PlacedPicture CandidateAt(const PictureSize& item, SiteCell cell) {
    return Placed(item, cell.X * kSitePitch, cell.Y * kSitePitch);
}

PlacedPicture BuildingAt(const World& world, const BuildingRecord& b) {
    return Placed(world.PictureSizes.Get(b.Type), rt::Round(b.TileX * kSitePitch),
                  rt::Round(b.TileY * kSitePitch));
}

std::optional<PlacedPicture> TowerAt(const World& world, const UnitRecord& u) {
    if (!IsTowerType(u.Type)) return std::nullopt;
    return Placed(world.PictureSizes.Get(rt::Round(u.Type)),
                  int64_t{rt::Round(u.X * kSitePitch)} - rt::Half(u.Width),
                  int64_t{rt::Round(u.Y * kSitePitch)} - rt::Half(u.Height));
}

std::optional<PlacedPicture> GroundAt(const FloorPlateRecord& plate) {
    if (plate.Sprite >= kFirstEarthTile && plate.Sprite <= kLastEarthTile) return std::nullopt;
    return PlacedPicture{plate.TileX * kSitePitch, plate.TileY * kSitePitch, kTilePicture, kTilePicture};
}

bool IsOffComputerGround(const World& world, const PictureSize& item, SiteCell cell) {
    const int64_t w = item.Width / kCellPicture;
    const int64_t h = item.Height / kCellPicture;
    return cell.X < kEdgeCells || cell.X > world.MapWidth - w - kEdgeCells || cell.Y < kEdgeCells ||
           cell.Y > world.MapHeight - h - kEdgeCells;
}

}  // namespace play
