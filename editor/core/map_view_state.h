// The map view's state and the mouse: scrolling with the right button, painting ground with the left
// button on the tab "Bodenart", placing the selected type where the left button is released on the tab
// "Einheiten/Gebäude".
#pragma once

#include <cstdint>

#include "editor/core/editor_map.h"
#include "editor/core/object_list.h"
#include "runtime/core/image.h"

namespace editor {

// The view: 600 x 600 at (380, 22) of the area below the menu bar; a vertex tile is 30 x 30.
constexpr int32_t kViewX = 380;
constexpr int32_t kViewY = 22;
constexpr int32_t kViewSize = 600;
constexpr int32_t kTile = 30;
// The mouse is measured from the window's outer corner, which lies this far left of and above the area's
// corner: the view's cells then sit under the pointer as the cell formulas place them.
constexpr int32_t kOuterX = 2;
constexpr int32_t kOuterY = 20;

struct ViewState {
    int32_t Ox = 0, Oy = 0;  // scroll offset, without bounds
    int32_t Mx = 0, My = 0;  // the mouse, from the outer corner
    int32_t PrevMx = 0, PrevMy = 0;
    int32_t Cx = 0, Cy = 0;  // the cell under the mouse, worked out each pass
    bool Latch = false;      // the left button was down since the last release handled
};

// Drawing steps 5 and 6: the new mouse position (area coordinates), the old one kept, and the cell under it:
// a cell (from 1) on the units tab, a vertex + 1 on the ground tab.
void TrackPointer(ViewState& view, int32_t areaX, int32_t areaY, bool unitsTab);

// What the controls say for the mouse handling.
struct Tools {
    bool UnitsTab = false;
    int32_t GroundCode = 1;  // of the selected option 101 to 105
    int32_t Brush = 1;       // list 111
    Placement What;          // the type list 201, the player list 211 and the field 221
};

// The brush: vertices (cx + a - 2, cy + b - 2) for a, b from 1 to n, those beyond the grid skipped.
void Paint(EditorMap& map, int32_t cx, int32_t cy, int32_t code, int32_t brush);

// Mouse handling steps 2 to 4 after the pass's drawing; whether the object list changed.
bool HandleMouse(EditorMap& map, ViewState& view, bool left, bool right, const Tools& tools);
// Step 1's area test for the position fields (the random draw is the caller's).
bool ShowsPosition(const ViewState& view);

// "Bild als Karte öffen": W and H from the picture's size (40 to 160), each vertex's code from its pixel's
// colour, 0 for other colours and outside the picture.
void ImportPicture(EditorMap& map, const rt::Image& picture);

}  // namespace editor
