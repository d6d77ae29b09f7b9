#include "game/play/view/fog_edges.h"

#include <algorithm>

#include "game/assets/pictures.h"
#include "game/play/rules/fog/fog_tests.h"
#include "game/play/rules/view_window.h"
#include "game/play/view/map_view.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kEdgeAlpha = 0;  // under the edges' blend the colour alone darkens

struct FogBlock {
    int32_t TopLeft, TopRight, BottomRight, BottomLeft;
};

template <class Match>
int32_t BlockMask(const FogBlock& b, Match match) {
    return (match(b.TopLeft) ? 1 : 0) | (match(b.TopRight) ? 2 : 0) | (match(b.BottomRight) ? 4 : 0) |
           (match(b.BottomLeft) ? 8 : 0);
}

// One axis of a block's edge square, which starts half a cell after the block's first cell. The half cell
// comes after the camera in the float sum, so the rounding matches the other passes' positions.
int32_t EdgeToScreen(int32_t cell, float camera, float zoomScale) {
    return rt::Round(static_cast<float>(rt::Round(static_cast<float>(cell * 32) + camera + 16)) * zoomScale);
}

void DrawEdge(game::Session& game, int32_t sprite, int32_t x, int32_t y) {
    if (!IsNearScreen(game, x, y)) return;
    game.Screen->DrawSprite3D(sprite, rt::Round(game.MapDrawing.DrawX), rt::Round(game.MapDrawing.DrawY),
                              kEdgeAlpha);
}

}  // namespace

void DrawFogEdges(game::Session& game) {
    if (game.Settings.F9_DUNKEL != 1) return;
    const World& world = *game.World;
    const Grid<int32_t>& fog = world.FogGrid;
    const float zoomScale = game.Display.ZoomScale;
    game.Screen->SetBlendMode(rt::BlendMode::SrcAlphaInvSrcColor);
    // The block's right and lower cells stay inside the grid whatever the map size says.
    const int32_t lastX = std::min(world.MapWidth, kGridSize - 2);
    const int32_t lastY = std::min(world.MapHeight, kGridSize - 2);
    for (int32_t x = 0; x <= lastX; ++x) {
        for (int32_t y = 0; y <= lastY; ++y) {
            const FogBlock block{fog(x, y), fog(x + 1, y), fog(x + 1, y + 1), fog(x, y + 1)};
            const int32_t notSeen = BlockMask(block, [](int32_t cell) { return cell != 0; });
            if (notSeen == 0) continue;
            const int32_t sx = EdgeToScreen(x, game.Camera.CameraX, zoomScale);
            const int32_t sy = EdgeToScreen(y, game.Camera.CameraY, zoomScale);
            // Far from the view neither edge is drawn; this spares the 6 x 6 test of most never-seen ground.
            if (!IsNearScreen(game.Display.ScreenHeight, sx, sy)) continue;
            if (BlockMask(block, [](int32_t cell) { return cell == -1; }) != 0)
                DrawEdge(game, game::kFogEdges + notSeen, sx, sy);
            const int32_t neverSeen = BlockMask(block, [](int32_t cell) { return cell == 1; });
            if (neverSeen != 0 && IsExplored6x6(*game.World, game.Settings, x, y))
                DrawEdge(game, game::kDarknessEdges + neverSeen, sx, sy);
        }
    }
}

}  // namespace play
