#include "game/play/rules/ground/wall_pieces.h"

#include "game/play/world/item_ids.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

// Every building below the tower numbers counts as a wall piece.
bool IsWallPiece(const BuildingRecord& b) {
    return b.Type < 1050;
}

// Cells beyond the grid hold no wall, so a piece on the grid's edge reads nothing outside it.
bool HasWall(const Grid<int32_t>& walls, int64_t x, int64_t y) {
    return IsInsideGrid(x, y) && walls(static_cast<int32_t>(x), static_cast<int32_t>(y)) == 1;
}

}  // namespace

void UpdateWallPieces(World& world) {
    Grid<int32_t>& walls = world.WallGrid;
    walls.Fill(0);
    rt::KeepCurrent keep(world.Buildings);
    world.Buildings.ForEachConst([&](const BuildingRecord& b) {
        int32_t x = rt::Round(b.TileX);
        int32_t y = rt::Round(b.TileY);
        if (IsWallPiece(b) && IsInsideGrid(x, y)) walls(x, y) = 1;
    });
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        BuildingRecord& b = world.Buildings.Current();
        if (!IsWallPiece(b)) continue;
        int64_t x = rt::Round(b.TileX);
        int64_t y = rt::Round(b.TileY);
        b.Type = kWallPiece + (HasWall(walls, x + 1, y) ? 1 : 0) + (HasWall(walls, x, y + 1) ? 2 : 0) +
                 (HasWall(walls, x - 1, y) ? 4 : 0) + (HasWall(walls, x, y - 1) ? 8 : 0);
    }
}

}  // namespace play
