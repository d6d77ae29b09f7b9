#include "game/play/interface/mouse/cursor_points.h"

#include <algorithm>

#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr float kCellPixels = 32;
constexpr float kRadarCentreX = 896;  // design units
constexpr float kRadarCentreY = 128;

// A unit is drawn at half its picture's size: its box reaches a quarter of the picture each way.
struct UnitBox {
    int64_t Left, Right, Top, Bottom;
};
UnitBox BoxOf(const UnitRecord& u) {
    const int64_t x = rt::Round(u.X * kCellPixels);
    const int64_t y = rt::Round(u.Y * kCellPixels);
    return {x - u.Width / 4, x + u.Width / 4, y - u.Height / 4, y + u.Height / 4};
}

}  // namespace

CursorPoints CursorPointsOf(const game::Session& game) {
    const float zoom = game.Display.Zoom;
    const float mx = static_cast<float>(game.Cursor.MouseX) / zoom;
    const float my = static_cast<float>(game.Cursor.MouseY) / zoom;
    const game::Camera& camera = game.Camera;
    return {rt::Round(static_cast<float>(rt::Round(mx)) - camera.CameraX),
            rt::Round(static_cast<float>(rt::Round(my)) - camera.CameraY), mx - camera.CameraX,
            my - camera.CameraY};
}

CellPoint CursorCell(const game::Session& game) {
    const CursorPoints at = CursorPointsOf(game);
    return {rt::Floor(at.Qx / kCellPixels), rt::Floor(at.Qy / kCellPixels)};
}

bool InRadarArea(const game::Cursor& cursor) {
    return cursor.MouseX >= kMapViewSide && cursor.MouseY <= kRadarBottom;
}

RadarCell RadarCellOf(const game::Session& game) {
    const float scale = game.Display.ScreenScale;
    const World& world = *game.World;
    return {static_cast<float>(game.Cursor.MouseX) * scale -
                (kRadarCentreX * scale - static_cast<float>(rt::Half(world.MapWidth))),
            static_cast<float>(game.Cursor.MouseY) * scale -
                (kRadarCentreY * scale - static_cast<float>(rt::Half(world.MapHeight)))};
}

bool CursorOverUnit(const UnitRecord& unit, const CursorPoints& at) {
    const UnitBox box = BoxOf(unit);
    return at.Px > box.Left && at.Px < box.Right && at.Py > box.Top && at.Py < box.Bottom;
}

bool CursorOverBuilding(const BuildingRecord& b, const CursorPoints& at) {
    const float left = b.TileX * kCellPixels;
    const float top = b.TileY * kCellPixels;
    return int64_t{rt::Round(left)} + b.Width / 2 > at.Px && at.Qx > left &&
           at.Qy < top + static_cast<float>(rt::Half(b.Height)) && at.Qy > top;
}

DragBox DragBoxOf(const game::InterfaceState& ui) {
    return {std::min(ui.DragStartX, ui.DragEndX), std::min(ui.DragStartY, ui.DragEndY),
            std::max(ui.DragStartX, ui.DragEndX), std::max(ui.DragStartY, ui.DragEndY)};
}

bool InsideDragBox(const UnitRecord& unit, const DragBox& box) {
    const UnitBox u = BoxOf(unit);
    return u.Left > box.X1 && u.Right < box.X2 && u.Top > box.Y1 && u.Bottom < box.Y2;
}

}  // namespace play
