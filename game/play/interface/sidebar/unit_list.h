// The list of the selected units: an icon with its health bar per unit, in columns of 26 from the top of
// the map view's left edge.
#pragma once

#include "game/play/world/records.h"
#include "game/session/session.h"

namespace play {

class UnitList {
  public:
    // Draws the unit's entry in the next slot.
    void Add(game::Session& game, const UnitRecord& unit);

  private:
    float x_ = 0;  // design units
    float y_ = 32;
};

}  // namespace play
