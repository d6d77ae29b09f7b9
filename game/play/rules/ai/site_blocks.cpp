#include "game/play/rules/ai/site_blocks.h"

#include <algorithm>

namespace play {
namespace {

// A building keeps one free row above and below it.
constexpr int64_t kFreeRows = 1;

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && a < 0 ? 1 : 0);
}
int64_t CeilDiv(int64_t a, int64_t b) {
    return a / b + (a % b != 0 && a > 0 ? 1 : 0);
}

}  // namespace

bool IsComputerSiteBlocked(const World& world, int32_t item, SiteCell cell) {
    const PictureSize size = world.PictureSizes.Get(item);
    if (NearMapEdge(world, size, cell.X, cell.Y, kComputerEdgeCells)) return true;
    const PlacedPicture site = CandidateAt(size, cell);
    const PlacedPicture above = CandidateAt(size, {cell.X, cell.Y - kFreeRows});
    const PlacedPicture below = CandidateAt(size, {cell.X, cell.Y + kFreeRows});
    const auto building = [&](const BuildingRecord& b) {
        const PlacedPicture there = BuildingPicture(world, b);
        return PicturesCollide(there, site) || PicturesCollide(there, above) || PicturesCollide(there, below);
    };
    const auto tower = [&](const UnitRecord& u) {
        const std::optional<PlacedPicture> there = TowerAt(world, u);
        return there && PicturesCollide(*there, site);
    };
    const auto ground = [&](const FloorPlateRecord& p) {
        const std::optional<PlacedPicture> there = NonEarthPicture(p);
        return there && PicturesCollide(*there, site);
    };
    return world.Buildings.AnyConst(building) || world.Units.AnyConst(tower) ||
           world.FloorPlates.AnyConst(ground);
}

void BlockedWindow::Build(const World& world, int32_t item, SiteCell base) {
    base_ = base;
    item_ = world.PictureSizes.Get(item);
    for (size_t i = 0; i < kSide; ++i)
        for (size_t j = 0; j < kSide; ++j) {
            const SiteCell cell{base.X - kReach + static_cast<int64_t>(i),
                                base.Y - kReach + static_cast<int64_t>(j)};
            blocked_[i][j] = NearMapEdge(world, item_, cell.X, cell.Y, kComputerEdgeCells);
        }
    world.Buildings.ForEachConst(
        [&](const BuildingRecord& b) { BlockAround(BuildingPicture(world, b), kFreeRows); });
    world.Units.ForEachConst([&](const UnitRecord& u) {
        if (const std::optional<PlacedPicture> there = TowerAt(world, u)) BlockAround(*there, 0);
    });
    world.FloorPlates.ForEachConst([&](const FloorPlateRecord& p) {
        if (const std::optional<PlacedPicture> there = NonEarthPicture(p)) BlockAround(*there, 0);
    });
}

// The candidate at (x, y), at x * pitch, collides with there when x * pitch <= there.X + there.Width and
// x * pitch + width >= there.X, and the same for y; rowsBeyond widens the rows for the free rows.
void BlockedWindow::BlockAround(const PlacedPicture& there, int64_t rowsBeyond) {
    const int64_t left = base_.X - kReach;
    const int64_t top = base_.Y - kReach;
    const int64_t rows0 = CeilDiv(there.Y - item_.Height, kBuildingPitch);
    const int64_t rows1 = FloorDiv(there.Y + there.Height, kBuildingPitch);
    if (rows0 > rows1) return;  // no row collides, so none beside one does
    const int64_t x0 = std::max(CeilDiv(there.X - item_.Width, kBuildingPitch), left);
    const int64_t x1 = std::min(FloorDiv(there.X + there.Width, kBuildingPitch), left + kReach * 2);
    const int64_t y0 = std::max(rows0 - rowsBeyond, top);
    const int64_t y1 = std::min(rows1 + rowsBeyond, top + kReach * 2);
    for (int64_t x = x0; x <= x1; ++x)
        for (int64_t y = y0; y <= y1; ++y)
            blocked_[static_cast<size_t>(x - left)][static_cast<size_t>(y - top)] = true;
}

bool BlockedWindow::IsBlocked(SiteCell cell) const {
    const int64_t i = cell.X - (base_.X - kReach);
    const int64_t j = cell.Y - (base_.Y - kReach);
    if (i < 0 || j < 0 || i >= static_cast<int64_t>(kSide) || j >= static_cast<int64_t>(kSide)) return true;
    return blocked_[static_cast<size_t>(i)][static_cast<size_t>(j)];
}

}  // namespace play
