#include "game/play/world/object_ids.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "runtime/core/numbers.h"

namespace play {

int32_t NextObjectIdAfterLoad(const World& world, int32_t player) {
    int64_t highest = 0;
    std::unordered_set<int64_t> taken;
    world.Buildings.ForEachConst([&](const BuildingRecord& b) {
        taken.insert(b.Id);
        if (b.Owner == player) highest = std::max<int64_t>(highest, b.Id);
    });
    world.Units.ForEachConst([&](const UnitRecord& u) {
        const int64_t id = rt::Round(u.Id);
        taken.insert(id);
        if (u.Owner == player) highest = std::max(highest, id);
    });
    const int64_t digit = ((player % 10) + 10) % 10;
    int64_t next = highest + 1;
    next += ((digit - next % 10) + 10) % 10;
    while (taken.contains(next)) next += 10;
    return static_cast<int32_t>(std::min<int64_t>(next, INT32_MAX));
}

int32_t ObjectsBearing(const World& world, float id) {
    const int32_t rounded = rt::Round(id);
    int32_t count = 0;
    world.Buildings.ForEachConst([&](const BuildingRecord& b) { count += static_cast<float>(b.Id) == id; });
    world.Units.ForEachConst([&](const UnitRecord& u) { count += rt::Round(u.Id) == rounded; });
    return count;
}

namespace {

// The numbers in use, sorted; kept from call to call to allocate nothing once grown.
const std::vector<int64_t>& TakenNumbers(const World& world) {
    thread_local std::vector<int64_t> taken;
    taken.clear();
    world.Buildings.ForEachConst([&](const BuildingRecord& b) { taken.push_back(b.Id); });
    world.Units.ForEachConst([&](const UnitRecord& u) { taken.push_back(rt::Round(u.Id)); });
    std::sort(taken.begin(), taken.end());
    return taken;
}

// The lowest number above 0 that ends in the digit of n.
int64_t FirstOfDigit(int64_t n) {
    const int64_t digit = ((n % 10) + 10) % 10;
    return digit == 0 ? 10 : digit;
}

}  // namespace

int32_t TakeObjectId(World& world) {
    const std::vector<int64_t>& taken = TakenNumbers(world);
    int64_t next = int64_t{world.NextObjectId} + 10;
    // Of any taken.size() + 1 numbers in a row of one digit, one is free.
    for (size_t tries = 0; tries <= taken.size(); ++tries) {
        if (next < 1 || next > kLastExactObjectId) next = FirstOfDigit(next);
        if (!std::binary_search(taken.begin(), taken.end(), next)) break;
        next += 10;
    }
    world.NextObjectId = static_cast<int32_t>(next);
    return world.NextObjectId;
}

}  // namespace play
