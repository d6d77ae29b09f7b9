#include "game/play/rules/units/order_markers.h"

#include "game/play/world/add_records.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr float kSelected = 2;
constexpr int32_t kAttackMarker = 1501;
constexpr int32_t kMoveMarker = 1502;

// Without a match the walk ends on the last marker, so that an add afterwards appends.
template <class Match>
bool HasMarker(World& world, Match match) {
    for (bool ok = world.OrderMarkers.First(); ok; ok = world.OrderMarkers.Next()) {
        if (match(world.OrderMarkers.Current())) return true;
    }
    return false;
}

}  // namespace

void AddOrderMarkers(World& world, const UnitRecord& unit) {
    if (unit.Selection != kSelected) return;
    if (unit.TargetId > 0) {
        const int32_t target = rt::Round(unit.TargetId);
        if (HasMarker(world, [&](const OrderMarkerRecord& m) { return m.TargetId == target; })) return;
        // Work vehicles and towers mark their work like a move.
        const int32_t sprite = unit.Type < 2003 ? kMoveMarker : kAttackMarker;
        AddOrderMarker(world, sprite, unit.DestX, unit.DestY, target);
    } else if (unit.TargetId == 0) {
        if (HasMarker(world, [&](const OrderMarkerRecord& m) {
                return m.TileX == unit.DestX && m.TileY == unit.DestY;
            })) {
            return;
        }
        AddOrderMarker(world, kMoveMarker, unit.DestX, unit.DestY, 0);
    }
}

}  // namespace play
