#include "game/play/rules/ai/ki_orders.h"

#include <string>

#include "game/play/rules/ai/computer_price.h"
#include "game/play/world/construction.h"
#include "game/play/world/item_ids.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kFactoryOfUnit = 10;  // a unit's factory is Floor(unit / 10) + 1000
constexpr int32_t kFactoryBase = 1000;
constexpr size_t kItemDigits = 4;

bool IsIdleBuilding(const BuildingRecord& b, int32_t player, int32_t type) {
    return b.Owner == player && b.Type == type && IsComplete(b) && b.Queue.empty();
}

// Pays the item's computer price from money when it reaches that far.
bool Pay(const game::Tables& tables, int32_t item, int32_t difficulty, int32_t& money) {
    if (item < 0 || item >= game::kItemTableSize) return false;  // no such item: nothing to order
    return rt::TryPay(money, ComputerPrice(game::PriceOf(tables, item), difficulty));
}

// The item's number right-aligned in 4 characters, then its production time of 6.
void AppendQueueEntry(std::string& queue, const game::Tables& tables, int32_t item) {
    const std::string number = std::to_string(item);
    if (number.size() < kItemDigits) queue.append(kItemDigits - number.size(), ' ');
    queue += number;
    queue += game::ValueTextOf(tables, item);
}

}  // namespace

void OrderResearch(World& world, const game::Tables& tables, int32_t player, int32_t research,
                   int32_t difficulty, int32_t& money) {
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        BuildingRecord& b = world.Buildings.Current();
        if (!IsIdleBuilding(b, player, kResearchLab) || !Pay(tables, research, difficulty, money)) continue;
        AppendQueueEntry(b.Queue, tables, research);
    }
}

void OrderUnits(World& world, const game::Tables& tables, int32_t player, int32_t unit, int32_t count,
                int32_t difficulty, int32_t& money) {
    const int32_t factory = rt::Floor(unit / static_cast<double>(kFactoryOfUnit)) + kFactoryBase;
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        BuildingRecord& b = world.Buildings.Current();
        if (!IsIdleBuilding(b, player, factory) || b.CurrentItem > 0) continue;
        for (int32_t n = 0; n < count; ++n)
            if (Pay(tables, unit, difficulty, money)) AppendQueueEntry(b.Queue, tables, unit);
    }
}

}  // namespace play
