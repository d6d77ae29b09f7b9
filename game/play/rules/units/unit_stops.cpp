#include "game/play/rules/units/unit_stops.h"

namespace play {

void DropRoute(UnitRecord& unit) {
    unit.Path.clear();
    unit.DestX = unit.X;
    unit.DestY = unit.Y;
    unit.WaypointX = unit.X;
    unit.WaypointY = unit.Y;
}

void ReleaseUnit(UnitRecord& unit) {
    DropRoute(unit);
    unit.TargetId = -1;
    unit.PlayerOrder = -1;
}

void HaltUnit(UnitRecord& unit) {
    ReleaseUnit(unit);
    unit.TurnVelocity = 0;
}

}  // namespace play
