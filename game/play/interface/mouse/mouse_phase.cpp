#include "game/play/interface/mouse/mouse_phase.h"

#include <algorithm>

#include "game/input/mouse_clicks.h"
#include "game/play/interface/camera/camera_limits.h"
#include "game/play/interface/mouse/cursor_points.h"
#include "game/play/interface/mouse/orders.h"
#include "game/play/interface/mouse/selection.h"
#include "game/play/rules/placement/building_placement.h"
#include "game/play/rules/placement/site_test.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

using game::kLeftClick;
using game::kLeftDoubleClick;
using game::kLeftHeld;
using game::kLeftPressed;
using game::kNoClick;
using game::kRightClick;
constexpr int32_t kMausDivisor = 10;  // the setting "Maus" is tenths of a pixel a mickey
constexpr float kCellPixels = 32;
constexpr float kHalfView = 384;          // design units from the view's edge to its middle
constexpr int64_t kDragOverSidebar = 32;  // world pixels each way a drag must measure to end on the sidebar

bool IsLeftButton(int32_t click) {
    return click >= kLeftPressed && click <= kLeftDoubleClick;
}

int32_t Moved(int32_t position, int32_t mickeys, int32_t maus, int32_t limit) {
    const int64_t moved = int64_t{position} + int64_t{mickeys} * maus / kMausDivisor;
    return static_cast<int32_t>(std::clamp<int64_t>(moved, 0, std::max(limit, 0)));
}

void MoveCursor(game::Session& game) {
    game::Cursor& c = game.Cursor;
    const game::Display& d = game.Display;
    const int32_t maus = game.Settings.Maus;
    const int32_t dx = game.Input != nullptr ? game.Input->MouseMoveX() : 0;
    const int32_t dy = game.Input != nullptr ? game.Input->MouseMoveY() : 0;
    c.CursorPixelX = Moved(c.CursorPixelX, dx, maus, d.ScreenWidth);
    c.CursorPixelY = Moved(c.CursorPixelY, dy, maus, d.ScreenHeight);
    c.MouseX = rt::Round(static_cast<float>(c.CursorPixelX) / d.ScreenScale);
    c.MouseY = rt::Round(static_cast<float>(c.CursorPixelY) / d.ScreenScale);
}

void ForgetMouseAction(game::InterfaceState& ui) {
    ui.DragStartX = ui.DragStartY = ui.DragEndX = ui.DragEndY = -1;
    ui.ReplyPlayed = 0;
}

bool RadarShown(const game::Session& game) {
    const World& world = *game.World;
    if (!IsPlayerNumber(world.LocalPlayer)) return false;
    return world.Players[static_cast<size_t>(world.LocalPlayer)].Energy > 0 && world.RadarAvailable == 1;
}

// The view centres on the radar's cell under the cursor, within the camera's limits.
void JumpToRadarCell(game::Session& game) {
    const RadarCell cell = RadarCellOf(game);
    const float zoom = game.Display.Zoom;
    game.Camera.CameraX = -cell.X * kCellPixels + kHalfView / zoom;
    game.Camera.CameraY = -cell.Y * kCellPixels + kHalfView / zoom;
    ApplyCameraLimits(game);
}

void StartOrFollowDrag(game::Session& game) {
    game::InterfaceState& ui = game.Interface;
    if (IsLeftButton(ui.ClickState)) {
        if (InRadarArea(game.Cursor) && RadarShown(game)) {
            JumpToRadarCell(game);
        } else if (game.Cursor.MouseX < kMapViewSide && ui.ClickState == kLeftPressed) {
            const CursorPoints at = CursorPointsOf(game);
            ui.DragStartX = ui.DragEndX = at.Px;
            ui.DragStartY = ui.DragEndY = at.Py;
        }
    }
    if (ui.ClickState == kLeftHeld && ui.DragStartX != -1 && ui.DragStartY != -1) {
        const CursorPoints at = CursorPointsOf(game);
        ui.DragEndX = at.Px;
        ui.DragEndY = at.Py;
    }
}

// A drag this large counts also when it ends with the cursor over the sidebar.
bool DragReachesBeyondView(const game::InterfaceState& ui) {
    const int64_t w = int64_t{ui.DragStartX} - ui.DragEndX;
    const int64_t h = int64_t{ui.DragStartY} - ui.DragEndY;
    return (w < 0 ? -w : w) > kDragOverSidebar && (h < 0 ? -h : h) > kDragOverSidebar;
}

void PlaceAtCursor(game::Session& game) {
    game::InterfaceState& ui = game.Interface;
    World& world = *game.World;
    const CellPoint cell = CursorCell(game);
    ui.PlacementBlocked =
        PlaceBuilding(world, game.Tables, ui.BuildItem, cell.X, cell.Y, world.LocalPlayer) ? 1 : 0;
}

void LeftButtonActions(game::Session& game, const DragShape& shape) {
    game::InterfaceState& ui = game.Interface;
    const int32_t click = ui.ClickState;
    if (!IsLeftButton(click) || (game.Cursor.MouseX >= kMapViewSide && !DragReachesBeyondView(ui))) return;
    if (ui.BuildItem > game::kNoItem) {
        if (game.Cursor.MouseX < kMapViewSide) PlaceAtCursor(game);
        return;
    }
    if (click != kLeftClick && click != kLeftDoubleClick) return;
    SelectByClick(game, shape);
    if (click == kLeftDoubleClick) SelectByType(game, shape);
}

void RightClick(game::Session& game) {
    game::InterfaceState& ui = game.Interface;
    if (ui.ClickState != kRightClick) return;
    if (ui.BuildItem == game::kNoItem) {
        GiveOrders(game);
    } else if (ui.BuildItem > game::kNoItem) {
        ui.BuildItem = game::kNoItem;
    }
}

}  // namespace

void HandleMouse(game::Session& game, WheelZoomStep applyWheelZoom) {
    game::InterfaceState& ui = game.Interface;
    // The drag box's shape counts as the frame found it, whatever this phase does to its corners.
    const DragShape shape = DragShapeOf(ui);
    ui.ClickState = game::MouseClickState(game.InputState.Clicks, game.InputState.Snapshot);
    applyWheelZoom(game);
    MoveCursor(game);
    if (ui.ClickState == kNoClick) ForgetMouseAction(ui);
    ui.HoverType = 0;
    ui.HoverOwner = 0;
    MarkUnderCursor(game, shape);
    if (ui.BuildItem == game::kNoItem) StartOrFollowDrag(game);
    LeftButtonActions(game, shape);
    RightClick(game);
    if (ui.BuildItem > game::kNoItem) {
        const CellPoint cell = CursorCell(game);
        ui.PlacementBlocked = IsSiteBlocked(*game.World, ui.BuildItem, cell.X, cell.Y) ? 1 : 0;
    }
}

}  // namespace play
