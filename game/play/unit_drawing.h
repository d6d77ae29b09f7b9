// A unit on the map view: its picture at half size, and its selection marks, bars and group digit.
#pragma once

#include "game/game.h"

namespace play {

// Drawn when the picture's top-left corner is near the view and the unit's cell is seen now. Picture Type
// at half size, turned to Heading. Under the cursor (Selection 1) or selected (2): the four corners, the
// health bar one bar above the picture (lost part first) and the spice bar one pixel below it, at alpha
// Selection x 125. A unit in a group shows its digit at its bottom-right corner, selected or not.
void DrawUnit(game::Game& game, const UnitRecord& unit);

}  // namespace play
