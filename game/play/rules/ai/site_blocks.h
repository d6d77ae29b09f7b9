// Whether the computer player may put a building at a cell: on plain earth only, off every building by a
// free row above and below, off the finished towers, and 2 cells from the map's edge. Once for one cell by
// walking the map, and for all cells around a base point at once.
#pragma once

#include <array>
#include <cstdint>

#include "game/play/rules/ai/site_pictures.h"
#include "game/play/world/world.h"

namespace play {

// The direct form: walks every building, unit and floor plate.
bool IsComputerSiteBlocked(const World& world, int32_t item, SiteCell cell);

// The cells within kReach of a base point that the test refuses, from one walk of the map: each object
// blocks the block of candidate cells whose pictures would collide with it, so one lookup answers a try.
class BlockedWindow {
  public:
    static constexpr int64_t kReach = 8;
    static constexpr size_t kSide = 2 * kReach + 1;

    void Build(const World& world, int32_t item, SiteCell base);
    // Cells outside the window are refused.
    bool IsBlocked(SiteCell cell) const;

  private:
    void BlockAround(const PlacedPicture& there, int64_t rowsBeyond);

    SiteCell base_;
    PictureSize item_;
    std::array<std::array<bool, kSide>, kSide> blocked_{};  // [x][y] from base - kReach
};

}  // namespace play
