// The right button's orders: the selected units move to the point clicked or attack what lies under it,
// or drive to the cell clicked on the radar; the selected buildings take the point as their rally point.
#pragma once

#include "game/session/session.h"

namespace play {

// A foreign building, or an own one for a construction vehicle, under the cursor becomes the unit's
// target, and a living foreign unit under it wins over a building. One reply sounds a click: the attack
// reply when the first unit found a building, else the move reply.
void GiveOrders(game::Session& game);

}  // namespace play
