#include "game/play/rules/ground/passability.h"

#include <algorithm>

#include "game/play/world/item_ids.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

// The transition tiles between Erde and Stein and between Sand and Stein.
bool IsBlockingPlate(int32_t sprite) {
    return (sprite >= 4301 && sprite <= 4329) || (sprite >= 4501 && sprite <= 4529);
}

// Blocks the cells x0..x1, y0..y1 that lie inside the grid.
void BlockCells(Grid<int32_t>& grid, int64_t x0, int64_t x1, int64_t y0, int64_t y1) {
    x0 = std::max<int64_t>(x0, 0);
    y0 = std::max<int64_t>(y0, 0);
    x1 = std::min<int64_t>(x1, kGridSize - 1);
    y1 = std::min<int64_t>(y1, kGridSize - 1);
    for (int64_t y = y0; y <= y1; ++y) {
        for (int64_t x = x0; x <= x1; ++x) grid(static_cast<int32_t>(x), static_cast<int32_t>(y)) = -1;
    }
}

}  // namespace

void RebuildPassabilityGrid(World& world) {
    Grid<int32_t>& grid = world.ObstacleGrid;
    grid.Fill(-1);
    FillInnerArea(grid, world.MapWidth, world.MapHeight, 0);

    world.FloorPlates.ForEachConst([&](const FloorPlateRecord& plate) {
        if (IsBlockingPlate(plate.Sprite))
            BlockCells(grid, plate.TileX, plate.TileX, plate.TileY, plate.TileY);
    });

    for (int32_t p = 1; p <= 6; ++p) world.Players[p].ResearchLabs = 0;
    // Every building blocks, whatever its state: delayed, under construction, dying, any owner.
    world.Buildings.ForEachConst([&](const BuildingRecord& b) {
        if (b.Type == kResearchLab && b.Owner >= 1 && b.Owner <= 6) ++world.Players[b.Owner].ResearchLabs;
        int64_t x0 = rt::Round(b.TileX);
        int64_t y0 = rt::Round(b.TileY);
        BlockCells(grid, x0, x0 + b.Width / 64 - 1, y0, y0 + b.Height / 64 - 1);
    });

    world.Units.ForEachConst([&](const UnitRecord& u) {
        if (!IsTowerType(u.Type)) return;
        int32_t x = ClampToGrid(rt::Floor(u.X));
        int32_t y = ClampToGrid(rt::Floor(u.Y));
        grid(x, y) = -1;
    });
}

}  // namespace play
