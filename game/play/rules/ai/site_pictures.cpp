#include "game/play/rules/ai/site_pictures.h"

#include "game/play/world/item_ids.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

PlacedPicture Placed(const PictureSize& size, int64_t x, int64_t y) {
    return {x, y, size.Width, size.Height};
}

}  // namespace

PlacedPicture CandidateAt(const PictureSize& item, SiteCell cell) {
    return Placed(item, cell.X * kBuildingPitch, cell.Y * kBuildingPitch);
}

std::optional<PlacedPicture> TowerAt(const World& world, const UnitRecord& u) {
    if (!IsTowerType(u.Type)) return std::nullopt;
    return Placed(world.PictureSizes.Get(rt::Round(u.Type)),
                  int64_t{rt::Round(u.X * kBuildingPitch)} - rt::Half(u.Width),
                  int64_t{rt::Round(u.Y * kBuildingPitch)} - rt::Half(u.Height));
}

}  // namespace play
