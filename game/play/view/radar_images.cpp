#include "game/play/view/radar_images.h"

#include "game/assets/pictures.h"
#include "game/play/world/terrain_kinds.h"

namespace play {

void PaintMinimapPixel(rt::Screen& screen, int32_t x, int32_t y, rt::Rgb grey) {
    screen.SetDrawTarget(game::MinimapPixel);
    screen.FillRect({0, 0, 1, 1}, grey);
    screen.SetDrawTarget(game::TerrainMinimap);
    screen.DrawPicture(game::MinimapPixel, x, y, rt::Transparency::Opaque);
    screen.SetDrawTarget(rt::kScreenTarget);
}

void UncoverFogPixel(rt::Screen& screen, int32_t x, int32_t y) {
    // Opaque: the brush is the picture's colour key and would leave nothing when keyed.
    screen.SetDrawTarget(game::FogMinimap);
    screen.DrawPicture(game::FogPixel, x, y, rt::Transparency::Opaque);
    screen.SetDrawTarget(rt::kScreenTarget);
}

void BuildTerrainMinimap(rt::Screen& screen, const World& world) {
    screen.CreatePicture(game::TerrainMinimap, world.MapWidth, world.MapHeight);
    screen.CreatePicture(game::MinimapPixel, 1, 1);
    world.FloorPlates.ForEachConst([&](const FloorPlateRecord& plate) {
        PaintMinimapPixel(screen, plate.TileX, plate.TileY,
                          MinimapGrey(world.TerrainGrid(plate.TileX, plate.TileY)));
    });
}

void BuildFogMinimap(rt::Screen& screen, const World& world) {
    screen.CreatePicture(game::FogMinimap, world.MapWidth, world.MapHeight);
    screen.CreatePicture(game::FogPixel, 1, 1);
    screen.SetDrawTarget(game::FogMinimap);
    screen.FillRect({0, 0, world.MapWidth, world.MapHeight}, {10, 10, 10});
    screen.SetDrawTarget(rt::kScreenTarget);
    // One row and column beyond the picture, which the drawing clips; the grid bounds are kept whatever the
    // map size says. Cells explored before count as seen, as they do while the game runs.
    for (int32_t y = 0; y <= world.MapHeight; ++y) {
        for (int32_t x = 0; x <= world.MapWidth; ++x) {
            if (IsInsideGrid(x, y) && world.FogGrid(x, y) < 1) UncoverFogPixel(screen, x, y);
        }
    }
}

}  // namespace play
