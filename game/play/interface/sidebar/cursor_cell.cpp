#include "game/play/interface/sidebar/cursor_cell.h"

#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr float kCellPixels = 32;

int32_t CellUnder(int32_t mouse, float zoom, float camera) {
    return rt::Floor((static_cast<float>(mouse) / zoom - camera) / kCellPixels);
}

}  // namespace

MapCell CursorCell(const game::Session& game) {
    const float zoom = game.Display.Zoom;
    return {CellUnder(game.Cursor.MouseX, zoom, game.Camera.CameraX),
            CellUnder(game.Cursor.MouseY, zoom, game.Camera.CameraY)};
}

}  // namespace play
