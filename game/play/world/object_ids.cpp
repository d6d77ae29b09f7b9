#include "game/play/world/object_ids.h"

#include <algorithm>
#include <unordered_set>

#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kObjectIdStep = 10;

}  // namespace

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

int32_t TakeObjectId(World& world) {
    int64_t next = world.NextObjectId;
    do {
        next += kObjectIdStep;
        if (next > INT32_MAX) return 0;
    } while (ObjectsBearing(world, static_cast<float>(next)) > 0);
    world.NextObjectId = static_cast<int32_t>(next);
    return world.NextObjectId;
}

}  // namespace play
