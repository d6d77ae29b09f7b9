#include "game/play/world/object_ids.h"

#include <algorithm>
#include <unordered_set>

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

}  // namespace play
