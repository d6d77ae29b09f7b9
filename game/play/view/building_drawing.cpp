#include "game/play/view/building_drawing.h"

#include <algorithm>

#include "game/assets/pictures.h"
#include "game/play/rules/fog/fog_tests.h"
#include "game/play/view/map_view.h"
#include "game/play/view/order_overlay.h"
#include "game/play/view/unit_drawing.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kUnderConstructionAlpha = 100;

// A solar cell's picture carries its upgrade; the variant comes with saves, so the sum is kept in range.
int32_t PictureOf(const BuildingRecord& b) {
    if (b.Type != kSolarCell) return b.Type;
    return rt::Saturate(int64_t{b.Type} + b.SpriteVariant);
}

// A dish half as wide as the drawn building in its bottom-right quarter, turning about its own centre.
void DrawDish(game::Session& game, const BuildingRecord& b, int32_t alpha) {
    rt::Screen& screen = *game.Screen;
    const game::MapDrawing& drawn = game.MapDrawing;
    const float zoomScale = game.Display.ZoomScale;
    const float offset = static_cast<float>(b.Width) / 4 * zoomScale;
    screen.SetSprite3DSize(game::kRadarDish, rt::Round(static_cast<float>(b.Width / 4) * zoomScale),
                           rt::Round(static_cast<float>(b.Height / 4) * zoomScale));
    screen.SetSprite3DRotation(game::kRadarDish, game.Loop.SpinAngle);
    screen.DrawSprite3D(game::kRadarDish, rt::Round(drawn.DrawX + offset), rt::Round(drawn.DrawY + offset),
                        alpha);
}

// Health one bar thickness and a pixel above the picture, construction still to do a pixel below it.
void DrawBars(game::Session& game, const BuildingRecord& b, int32_t alpha) {
    const int32_t halfWidth = b.Width / 2;
    const int32_t thickness = halfWidth / 6;
    const float ratio = b.Hp / b.MaxHp;
    const float half = static_cast<float>(b.Width) / 2;
    const float barX = static_cast<float>(rt::Round(b.TileX * 32)) + game.Camera.CameraX;
    const float top = static_cast<float>(rt::Round(b.TileY * 32)) + game.Camera.CameraY;
    const float healthY = top - half / 6 - 1;
    DrawBar(game, game::kHealthLost, static_cast<float>(halfWidth) * (1 - ratio), thickness,
            barX + half * ratio, healthY, alpha);
    DrawBar(game, game::kHealthLeft, static_cast<float>(halfWidth) * ratio, thickness, barX, healthY, alpha);
    DrawBar(game, game::kConstructionLeft, static_cast<float>(halfWidth) * (1 - b.Progress / b.ProgressTotal),
            thickness, barX, top + static_cast<float>(b.Height) / 2 + 1, alpha);
}

}  // namespace

void DrawBuilding(game::Session& game, const BuildingRecord& b) {
    const float zoomScale = game.Display.ZoomScale;
    const int32_t alpha = IsComplete(b) ? 255 : kUnderConstructionAlpha;
    const auto px = static_cast<float>(rt::Round(b.TileX * 32));
    const auto py = static_cast<float>(rt::Round(b.TileY * 32));
    if (IsNearScreen(game, MapToScreen(px, game.Camera.CameraX, zoomScale),
                     MapToScreen(py, game.Camera.CameraY, zoomScale)) &&
        IsVisible3x3(*game.World, game.Settings, rt::Round(b.TileX), rt::Round(b.TileY))) {
        rt::Screen& screen = *game.Screen;
        const game::MapDrawing& drawn = game.MapDrawing;
        const int32_t sprite = PictureOf(b);
        screen.SetSprite3DSize(sprite, rt::Round(static_cast<float>(b.Width / 2) * zoomScale),
                               rt::Round(static_cast<float>(b.Height / 2) * zoomScale));
        screen.SetSprite3DRotation(sprite, 0);
        screen.DrawSprite3D(sprite, rt::Round(drawn.DrawX), rt::Round(drawn.DrawY), alpha);
        if (b.Type == kRadarCentre) DrawDish(game, b, alpha);
        if (b.Selection > 0) {
            // Selection comes with saves: its product is kept in the alpha range.
            const auto marks = static_cast<int32_t>(std::clamp<int64_t>(int64_t{b.Selection} * 125, 0, 255));
            DrawCorners(game, static_cast<float>(b.Width) / 2 * zoomScale,
                        static_cast<float>(b.Height) / 2 * zoomScale, marks);
            DrawBars(game, b, marks);
        }
    }
    if (IsFactoryType(b.Type) && b.Selection == 2) DrawMarker(game, game::kRallyMarker, b.RallyX, b.RallyY);
}

}  // namespace play
