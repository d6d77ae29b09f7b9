// The computer player's site test in pictures: where the buildings, finished towers and floor plates of the
// map stand as placed pictures, where a candidate building stands, and the map's edge it keeps off.
#pragma once

#include <cstdint>
#include <optional>

#include "game/play/rules/placement/site_test.h"
#include "game/play/world/world.h"

namespace play {

// Pictures are placed at 65 pixels a cell although they measure 64, so two of them collide exactly when
// the cells they cover share one.
inline constexpr int64_t kSitePitch = 65;

// A cell the computer player tries for a building's top-left corner.
struct SiteCell {
    int64_t X = 0;
    int64_t Y = 0;
    bool operator==(const SiteCell&) const = default;
};

// The candidate: the item's picture at the cell.
PlacedPicture CandidateAt(const PictureSize& item, SiteCell cell);
// Any building of any player, its picture at its cell.
PlacedPicture BuildingAt(const World& world, const BuildingRecord& b);
// A finished tower, its picture centred on its position; nothing for another unit.
std::optional<PlacedPicture> TowerAt(const World& world, const UnitRecord& u);
// A floor plate that is not plain earth; nothing for plain earth, where buildings stand.
std::optional<PlacedPicture> GroundAt(const FloorPlateRecord& plate);
// Closer than 2 cells to the map's edge, for the footprint of a picture of that size.
bool IsOffComputerGround(const World& world, const PictureSize& item, SiteCell cell);

}  // namespace play
