// A building on the map view: its picture at half size, a radar centre's dish, its selection marks and bars,
// and a selected factory's rally marker.
#pragma once

#include <cstdint>

#include "game/play/world/construction.h"
#include "game/play/world/item_ids.h"
#include "game/session/session.h"

namespace play {

constexpr bool IsFactoryType(int32_t type) {
    return type >= 1200 && type <= 1260;
}

// Drawn when the top-left corner is near the view and its cell is seen now, translucent (alpha 100) while
// under construction. Under the cursor (Selection 1) or selected (2): the corners, the health bar above the
// picture (lost part first) and the construction bar below it, at alpha Selection x 125. A selected factory
// shows its rally marker wherever the building itself is.
void DrawBuilding(game::Session& game, const BuildingRecord& building);

}  // namespace play
