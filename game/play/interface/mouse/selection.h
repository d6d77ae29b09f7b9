// The marks and selections of the left button: what lies under the cursor or inside the drag box, a click
// or the end of a drag, and a double click that takes every own unit or building of one type near the view.
#pragma once

#include "game/session/session.h"

namespace play {

// The drag box as the frame found it before the mouse phase changed its corners.
struct DragShape {
    bool HasExtent = false;  // both sides are non-zero: the box selects units
    bool NoExtent = true;    // both sides are zero (also without any drag): buildings may be marked
};
DragShape DragShapeOf(const game::InterfaceState& ui);

// Selection 1 for the own units inside the drag box while a button is active and for every unit and
// building under the cursor; 1 goes back to 0 elsewhere, 2 stays. Sets HoverOwner and HoverType: the last
// unit under the cursor, then the last building, which wins.
void MarkUnderCursor(game::Session& game, const DragShape& shape);

// The release of a click or drag: the own units inside the box, or else the own unit under the cursor, are
// selected and every other unit is not; a click (no box) selects the own building under the cursor alone.
void SelectByClick(game::Session& game, const DragShape& shape);

// A double click, after SelectByClick: the own unit under the cursor and every own unit of its type whose
// point is near the view, then the own building under the cursor and its type likewise; all else is not.
void SelectByType(game::Session& game, const DragShape& shape);

}  // namespace play
