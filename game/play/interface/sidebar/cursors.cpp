#include "game/play/interface/sidebar/cursors.h"

#include "game/assets/pictures.h"
#include "game/assets/textures.h"
#include "game/play/interface/mouse/cursor_points.h"
#include "game/play/interface/sidebar/sidebar_drawing.h"
#include "game/play/interface/sprite_text.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kMapViewWidth = 768;
constexpr int32_t kCellPixels = 32;
constexpr int32_t kGroundAlpha = 128;
constexpr int32_t kBuildingAlpha = 155;
constexpr float kCursorSide = 20;
constexpr int32_t kArrowAlpha = 155;
constexpr float kNameOffset = 16;

int32_t CellToScreen(int32_t cell, float camera, float zoomScale) {
    return rt::Round(static_cast<float>(rt::Round(static_cast<float>(cell * kCellPixels) + camera)) *
                     zoomScale);
}

}  // namespace

void DrawBuildCursor(game::Session& game) {
    const int32_t item = game.Interface.BuildItem;
    if (game.Cursor.MouseX >= kMapViewWidth || item <= game::kNoItem) return;
    const CellPoint cell = CursorCell(game);
    const float zoomScale = game.Display.ZoomScale;
    const PictureSize picture = game.World->PictureSizes.Get(item);
    const int32_t w = rt::Round(static_cast<float>(rt::Half(picture.Width)) * zoomScale);
    const int32_t h = rt::Round(static_cast<float>(rt::Half(picture.Height)) * zoomScale);
    const int32_t x = CellToScreen(cell.X, game.Camera.CameraX, zoomScale);
    const int32_t y = CellToScreen(cell.Y, game.Camera.CameraY, zoomScale);
    rt::Screen& screen = *game.Screen;
    const int32_t ground = game.Interface.PlacementBlocked == 1 ? game::kRedSquare : game::kGreenSquare;
    game::DrawSprite3DZoomed(screen, ground, x, y, w, h, kGroundAlpha);
    game::DrawSprite3DZoomed(screen, item, x, y, w, h, kBuildingAlpha);
}

void DrawMouseCursor(game::Session& game) {
    const auto x = static_cast<float>(game.Cursor.MouseX);
    const auto y = static_cast<float>(game.Cursor.MouseY);
    DrawScaled(game, game::kTeamCursor + game.Interface.HoverOwner, x, y, kCursorSide, kCursorSide, kOpaque);
    DrawScaled(game, game::kCursorArrow, x, y, kCursorSide, kCursorSide, kArrowAlpha);
    // Any owner's, also where the fog hides it.
    if (game.Interface.HoverType > 0)
        DrawSpriteText(game, game::NameOf(game.Tables, game.Interface.HoverType), x + kNameOffset, y,
                       kAlignLeft, 1);
}

}  // namespace play
