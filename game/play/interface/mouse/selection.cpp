#include "game/play/interface/mouse/selection.h"

#include "game/play/interface/mouse/cursor_points.h"
#include "game/play/interface/mouse/replies.h"
#include "game/play/rules/view_window.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr float kCellPixels = 32;

bool NearView(const game::Session& game, float tileX, float tileY) {
    const float zoomScale = game.Display.ZoomScale;
    const int32_t x =
        MapToScreen(static_cast<float>(rt::Round(tileX * kCellPixels)), game.Camera.CameraX, zoomScale);
    const int32_t y =
        MapToScreen(static_cast<float>(rt::Round(tileY * kCellPixels)), game.Camera.CameraY, zoomScale);
    return IsNearScreen(game.Display.ScreenHeight, x, y);
}

// The own unit under the cursor, or inside the box when it has an extent, is selected.
bool PicksUnit(const UnitRecord& u, const DragShape& shape, const DragBox& box, const CursorPoints& at,
               int32_t local) {
    if (u.Owner != local) return false;
    return (shape.HasExtent && InsideDragBox(u, box)) || CursorOverUnit(u, at);
}

bool PicksBuilding(const BuildingRecord& b, const DragShape& shape, const CursorPoints& at, int32_t local) {
    return b.Owner == local && shape.NoExtent && CursorOverBuilding(b, at);
}

// Selects the own units under the cursor; the type of the last of them, 0 when there is none.
int32_t SelectUnitUnderCursor(game::Session& game, const CursorPoints& at) {
    World& world = *game.World;
    int32_t type = 0;
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        UnitRecord& u = world.Units.Current();
        if (u.Owner == world.LocalPlayer && CursorOverUnit(u, at)) {
            u.Selection = 2;
            type = rt::Round(u.Type);
            PlayReply(game, kSelectionReply);
        } else {
            u.Selection = 0;
        }
    }
    return type;
}

int32_t SelectBuildingUnderCursor(game::Session& game, const DragShape& shape, const CursorPoints& at) {
    World& world = *game.World;
    int32_t type = 0;
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        BuildingRecord& b = world.Buildings.Current();
        if (PicksBuilding(b, shape, at, world.LocalPlayer)) {
            b.Selection = 2;
            type = b.Type;
        } else {
            b.Selection = 0;
        }
    }
    return type;
}

}  // namespace

DragShape DragShapeOf(const game::InterfaceState& ui) {
    const int64_t dx = int64_t{ui.DragEndX} - ui.DragStartX;
    const int64_t dy = int64_t{ui.DragEndY} - ui.DragStartY;
    return {.HasExtent = dx != 0 && dy != 0, .NoExtent = dx == 0 && dy == 0};
}

void MarkUnderCursor(game::Session& game, const DragShape& shape) {
    World& world = *game.World;
    game::InterfaceState& ui = game.Interface;
    const CursorPoints at = CursorPointsOf(game);
    const DragBox box = DragBoxOf(ui);
    const bool boxMarks = ui.ClickState != 0 && shape.HasExtent;
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        UnitRecord& u = world.Units.Current();
        if (boxMarks && u.Owner == world.LocalPlayer && InsideDragBox(u, box)) {
            if (u.Selection == 0) u.Selection = 1;
        } else if (CursorOverUnit(u, at)) {
            if (u.Selection == 0) u.Selection = 1;
            ui.HoverOwner = u.Owner;
            ui.HoverType = rt::Round(u.Type);
        } else if (u.Selection == 1) {
            u.Selection = 0;
        }
    }
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        BuildingRecord& b = world.Buildings.Current();
        if (shape.NoExtent && CursorOverBuilding(b, at)) {
            if (b.Selection == 0) b.Selection = 1;
            ui.HoverOwner = b.Owner;
            ui.HoverType = b.Type;
        } else if (b.Selection == 1) {
            b.Selection = 0;
        }
    }
}

void SelectByClick(game::Session& game, const DragShape& shape) {
    World& world = *game.World;
    const CursorPoints at = CursorPointsOf(game);
    const DragBox box = DragBoxOf(game.Interface);
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        UnitRecord& u = world.Units.Current();
        if (PicksUnit(u, shape, box, at, world.LocalPlayer)) {
            u.Selection = 2;
            PlayReply(game, kSelectionReply);
        } else {
            u.Selection = 0;
        }
    }
    SelectBuildingUnderCursor(game, shape, at);
}

void SelectByType(game::Session& game, const DragShape& shape) {
    World& world = *game.World;
    const CursorPoints at = CursorPointsOf(game);
    const int32_t unitType = SelectUnitUnderCursor(game, at);
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        UnitRecord& u = world.Units.Current();
        if (u.Owner == world.LocalPlayer && u.Type == static_cast<float>(unitType) &&
            NearView(game, u.X, u.Y))
            u.Selection = 2;
    }
    const int32_t buildingType = SelectBuildingUnderCursor(game, shape, at);
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        BuildingRecord& b = world.Buildings.Current();
        if (b.Owner == world.LocalPlayer && b.Type == buildingType && NearView(game, b.TileX, b.TileY))
            b.Selection = 2;
    }
}

}  // namespace play
