#include "game/play/view/unit_drawing.h"

#include <cmath>

#include "game/assets/pictures.h"
#include "game/play/rules/fog/fog_tests.h"
#include "game/play/rules/harvest/harvesting.h"
#include "game/play/view/map_view.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr float kCornerHalf = 4;
constexpr int32_t kDigitWidth = 7;
constexpr int32_t kDigitHeight = 10;
constexpr int32_t kLastDigit = 9;  // the strip holds no other

}  // namespace

void DrawBar(game::Session& game, int32_t sprite, float width, int32_t thickness, float worldX, float worldY,
             int32_t alpha) {
    rt::Screen& screen = *game.Screen;
    const float zoomScale = game.Display.ZoomScale;
    screen.SetSprite3DSize(sprite, rt::Round(static_cast<float>(rt::Round(width)) * zoomScale),
                           rt::Round(static_cast<float>(thickness) * zoomScale));
    screen.DrawSprite3D(sprite, rt::Round(static_cast<float>(rt::Round(worldX)) * zoomScale),
                        rt::Round(static_cast<float>(rt::Round(worldY)) * zoomScale), alpha);
}

void DrawCorners(game::Session& game, float w, float h, int32_t alpha) {
    rt::Screen& screen = *game.Screen;
    const game::MapDrawing& drawn = game.MapDrawing;
    const int32_t left = rt::Round(drawn.DrawX - kCornerHalf);
    const int32_t right = rt::Round(drawn.DrawX + w - kCornerHalf);
    const int32_t top = rt::Round(drawn.DrawY - kCornerHalf);
    const int32_t bottom = rt::Round(drawn.DrawY + h - kCornerHalf);
    screen.DrawSprite3D(game::kSelectionTopLeft, left, top, alpha);
    screen.DrawSprite3D(game::kSelectionTopRight, right, top, alpha);
    screen.DrawSprite3D(game::kSelectionBottomRight, right, bottom, alpha);
    screen.DrawSprite3D(game::kSelectionBottomLeft, left, bottom, alpha);
}

namespace {

// The health bar one bar thickness and a pixel above the picture, the spice bar a pixel below it. A quarter
// of the picture is two halvings of its size, as for the unit's radius.
void DrawBars(game::Session& game, const UnitRecord& unit, int32_t alpha) {
    const int32_t halfWidth = unit.Width / 2;
    const int32_t thickness = halfWidth / 6;
    const float ratio = unit.Hp / unit.MaxHp;
    const auto px = static_cast<float>(rt::Round(unit.X * 32));
    const auto py = static_cast<float>(rt::Round(unit.Y * 32));
    const float barX = px + game.Camera.CameraX - static_cast<float>(rt::Half(rt::Half(unit.Width)));
    const float barY = py + game.Camera.CameraY - static_cast<float>(rt::Half(rt::Half(unit.Height))) -
                       static_cast<float>(rt::Half(unit.Width)) / 6 - 1;
    DrawBar(game, game::kHealthLost, static_cast<float>(halfWidth) * (1 - ratio), thickness,
            barX + static_cast<float>(rt::Half(unit.Width)) * ratio, barY, alpha);
    DrawBar(game, game::kHealthLeft, static_cast<float>(halfWidth) * ratio, thickness, barX, barY, alpha);
    const float load = static_cast<float>(halfWidth) * std::fabs(static_cast<float>(unit.Cargo)) /
                       static_cast<float>(kFullCargo);
    const float spiceY = py + game.Camera.CameraY + static_cast<float>(rt::Half(rt::Half(unit.Height))) + 1;
    DrawBar(game, game::kSpiceLoad, load, thickness, barX, spiceY, alpha);
}

void DrawGroupDigit(game::Session& game, int32_t group, float w, float h) {
    if (group > kLastDigit) return;
    const game::MapDrawing& drawn = game.MapDrawing;
    game.Screen->DrawPicturePart(game::kGroupDigits, rt::Round(w + drawn.DrawX - kCornerHalf),
                                 rt::Round(h + drawn.DrawY - kCornerHalf),
                                 {kDigitWidth * group, 0, kDigitWidth, kDigitHeight},
                                 rt::Transparency::ColourKey);
}

}  // namespace

void DrawUnit(game::Session& game, const UnitRecord& unit) {
    const float zoomScale = game.Display.ZoomScale;
    const auto px = static_cast<float>(rt::Round(unit.X * 32) - rt::Half(rt::Half(unit.Width)));
    const auto py = static_cast<float>(rt::Round(unit.Y * 32) - rt::Half(rt::Half(unit.Height)));
    if (!IsNearScreen(game, MapToScreen(px, game.Camera.CameraX, zoomScale),
                      MapToScreen(py, game.Camera.CameraY, zoomScale)) ||
        !IsVisible3x3(*game.World, game.Settings, rt::Round(unit.X), rt::Round(unit.Y)))
        return;
    rt::Screen& screen = *game.Screen;
    const game::MapDrawing& drawn = game.MapDrawing;
    const int32_t sprite = rt::Round(unit.Type);
    screen.SetSprite3DSize(sprite, rt::Round(static_cast<float>(unit.Width / 2) * zoomScale),
                           rt::Round(static_cast<float>(unit.Height / 2) * zoomScale));
    screen.SetSprite3DRotation(sprite, rt::Round(unit.Heading));
    screen.DrawSprite3D(sprite, rt::Round(drawn.DrawX), rt::Round(drawn.DrawY), 255);
    // The drawn size.
    const float w = static_cast<float>(rt::Half(unit.Width)) * zoomScale;
    const float h = static_cast<float>(rt::Half(unit.Height)) * zoomScale;
    if (unit.Selection > 0) {
        const int32_t alpha = rt::Round(unit.Selection * 125);
        DrawCorners(game, w, h, alpha);
        DrawBars(game, unit, alpha);
    }
    if (unit.Group >= 0) DrawGroupDigit(game, unit.Group, w, h);
}

}  // namespace play
