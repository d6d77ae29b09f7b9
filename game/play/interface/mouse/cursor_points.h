// Where the game's cursor points: the world pixels under it, the cell under it, the radar's cell, and
// whether it is over a unit, a building or inside the drag box.
#pragma once

#include <cstdint>

#include "game/play/world/records.h"
#include "game/session/session.h"

namespace play {

inline constexpr int32_t kMapViewSide = 768;  // design units: the map view is x 0 to 768
inline constexpr int32_t kRadarBottom = 256;  // the radar area is x from 768, y up to 256

// The cursor on the map, from MouseX, MouseY, Zoom and the camera as they stand.
struct CursorPoints {
    int32_t Px = 0;  // whole world pixels
    int32_t Py = 0;
    float Qx = 0;  // exact world pixels; / 32 gives cells
    float Qy = 0;
};
CursorPoints CursorPointsOf(const game::Session& game);

// The cell under the cursor, rounded down: a placed building's top-left cell.
struct CellPoint {
    int32_t X = 0;
    int32_t Y = 0;
};
CellPoint CursorCell(const game::Session& game);

bool InRadarArea(const game::Cursor& cursor);
// The map cell, fractional, under the cursor on the radar, which draws one screen pixel a cell centred
// on design point (896, 128). The radar area is wider than the radar, so the cell may lie off the map.
struct RadarCell {
    float X = 0;
    float Y = 0;
};
RadarCell RadarCellOf(const game::Session& game);

// A unit's box is centred on its pixel and half its picture's size; the cursor must lie strictly inside.
bool CursorOverUnit(const UnitRecord& unit, const CursorPoints& at);
// A building's box is its footprint.
bool CursorOverBuilding(const BuildingRecord& building, const CursorPoints& at);

// The drag box's corners; the box holds a unit whose box lies strictly within it.
struct DragBox {
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;
};
DragBox DragBoxOf(const game::InterfaceState& ui);
bool InsideDragBox(const UnitRecord& unit, const DragBox& box);

}  // namespace play
