// Selling the selection: every selected building, wall, tower and unit for half its price.
#pragma once

#include <cstdint>

#include "game/play/rules/rule_context.h"
#include "game/play/world/world.h"

namespace play {

// What the selection would bring: half the price of each selected object, rounded down. A wall piece of
// any neighbour mask is priced as item 1000; a construction site as the finished building.
int32_t SaleValue(const World& world, const RuleContext& rules);

// The local player is paid the sale value and the selection leaves the world (DeleteSelection). Returns
// what was paid.
int32_t SellSelection(World& world, const RuleContext& rules);

}  // namespace play
