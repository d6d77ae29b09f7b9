// A unit on the map view: its picture at half size, and its selection marks, bars and group digit.
#pragma once

#include "game/session/session.h"

namespace play {

// Drawn when the picture's top-left corner is near the view and the unit's cell is seen now. Picture Type
// at half size, turned to Heading. Under the cursor (Selection 1) or selected (2): the four corners, the
// health bar one bar above the picture (lost part first) and the spice bar one pixel below it, at alpha
// Selection x 125. A unit in a group shows its digit at its bottom-right corner, selected or not.
void DrawUnit(game::Session& game, const UnitRecord& unit);

// Shared with the buildings' marks. One bar piece: its width before zooming, its thickness, and its world
// position, which is rounded, zoomed and rounded again.
void DrawBar(game::Session& game, int32_t sprite, float width, int32_t thickness, float worldX, float worldY,
             int32_t alpha);
// The four selection corners around a picture drawn w x h at DrawX, DrawY.
void DrawCorners(game::Session& game, float w, float h, int32_t alpha);

}  // namespace play
