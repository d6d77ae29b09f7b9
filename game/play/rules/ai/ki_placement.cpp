#include "game/play/rules/ai/ki_placement.h"

#include "game/play/rules/ai/computer_price.h"
#include "game/play/rules/placement/building_placement.h"
#include "runtime/core/numbers.h"

namespace play {

bool PlaceComputerBuilding(World& world, const game::Tables& tables, int32_t player, int32_t item,
                           SiteCell cell, int32_t difficulty, int32_t& money) {
    const game::BuildingRow* row = game::FindInfoRow(tables.Buildings, item);
    if (row == nullptr) return false;
    if (!rt::TryPay(money, ComputerPrice(row->Price, difficulty))) return false;
    AddConstructionSite(world, *row, static_cast<int32_t>(cell.X), static_cast<int32_t>(cell.Y), player);
    return true;
}

}  // namespace play
