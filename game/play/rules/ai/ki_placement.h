// The computer player's building: placed at the site found, with the values of the building table, paid
// from the tick's working money at the computer's price.
#pragma once

#include <cstdint>

#include "game/common/definition_tables.h"
#include "game/play/rules/ai/site_pictures.h"
#include "game/play/world/world.h"

namespace play {

// A construction site of item at cell for player when the table holds the item's row and the money reaches
// its computer price; nothing otherwise. Returns whether it was placed.
bool PlaceComputerBuilding(World& world, const game::Tables& tables, int32_t player, int32_t item,
                           SiteCell cell, int32_t difficulty, int32_t& money);

}  // namespace play
