#include "game/play/rules/fog/fog_reveal.h"

#include <cmath>

#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kUnitSightReach = 12;
constexpr int32_t kBuildingSightReach = 7;
constexpr float kBuildingSightRadius = 8;
constexpr int32_t kPicturePixelsPerCell = 64;  // buildings are drawn at half size

void RevealCell(World& world, Feedback& feedback, int64_t x, int64_t y) {
    if (!IsInsideGrid(x, y)) return;
    int32_t& cell = world.FogGrid(static_cast<int32_t>(x), static_cast<int32_t>(y));
    if (cell == 0) return;
    // A cell below 1 was uncovered when it was first seen, or when the radar image was built from the grid.
    const bool firstSight = cell > 0;
    cell = 0;
    if (firstSight) feedback.RadarUncover(static_cast<int32_t>(x), static_cast<int32_t>(y));
}

}  // namespace

void RevealDisc(World& world, Feedback& feedback, int64_t cx, int64_t cy, int32_t reach, float radius,
                SightFootprint cells) {
    for (int32_t dx = -reach; dx <= reach; ++dx) {
        for (int32_t dy = -reach; dy <= reach; ++dy) {
            if (!(std::sqrt(static_cast<float>(dx * dx + dy * dy)) < radius)) continue;
            for (int32_t i = cells.FirstI; i <= cells.LastI; ++i)
                for (int32_t j = cells.FirstJ; j <= cells.LastJ; ++j)
                    RevealCell(world, feedback, cx + dx + i, cy + dy + j);
        }
    }
}

void RevealAroundUnit(World& world, Feedback& feedback, const UnitRecord& unit) {
    RevealDisc(world, feedback, rt::Round(unit.X), rt::Round(unit.Y), kUnitSightReach, unit.Range + 1,
               {-1, 0, -1, 0});
}

void RevealAroundBuilding(World& world, const RuleContext& context, Feedback& feedback,
                          const BuildingRecord& building) {
    if (context.Settings.F9_DUNKEL != 1 || context.FogPhase != 0 || building.Owner != world.LocalPlayer)
        return;
    RevealDisc(
        world, feedback, rt::Round(building.TileX), rt::Round(building.TileY), kBuildingSightReach,
        kBuildingSightRadius,
        {0, building.Width / kPicturePixelsPerCell - 1, 0, building.Height / kPicturePixelsPerCell - 1});
}

}  // namespace play
