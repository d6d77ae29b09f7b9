// The computer player's site test in pictures, beside the placement's own: where a candidate building and
// the finished towers stand, and the map's edge it keeps off.
#pragma once

#include <cstdint>
#include <optional>

#include "game/play/rules/placement/site_test.h"
#include "game/play/world/world.h"

namespace play {

// A cell the computer player tries for a building's top-left corner.
struct SiteCell {
    int64_t X = 0;
    int64_t Y = 0;
    bool operator==(const SiteCell&) const = default;
};

// The candidate: the item's picture at the cell.
PlacedPicture CandidateAt(const PictureSize& item, SiteCell cell);
// A finished tower, its picture centred on its position; nothing for another unit.
std::optional<PlacedPicture> TowerAt(const World& world, const UnitRecord& u);
// The computer player keeps this many cells off the map's edge.
inline constexpr int64_t kComputerEdgeCells = 2;

}  // namespace play
