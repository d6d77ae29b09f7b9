// The computer player's orders into its idle buildings: research into its laboratories, units into its
// factories, each paid from the tick's working money at the computer's price.
#pragma once

#include <cstdint>

#include "game/common/definition_tables.h"
#include "game/play/world/world.h"

namespace play {

// Every finished laboratory of the player with an empty queue, in list order, gets the research as its
// queue while the money lasts.
void OrderResearch(World& world, const game::Tables& tables, int32_t player, int32_t research,
                   int32_t difficulty, int32_t& money);

// Every finished factory of the unit's kind (Floor(unit / 10) + 1000) with an empty queue and nothing in
// production, in list order, gets count entries of the unit while the money lasts.
void OrderUnits(World& world, const game::Tables& tables, int32_t player, int32_t unit, int32_t count,
                int32_t difficulty, int32_t& money);

}  // namespace play
