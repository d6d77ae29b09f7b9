#include "game/play/rules/units/unit_motion.h"

#include <cmath>
#include <cstdint>

#include "runtime/core/numbers.h"

namespace play {
namespace {

// The whole degree the turn of this frame ends on. A turn at the unit's full rate moves it by at least a
// degree: at game speed 1 a turn rate of 4 gives 0.4 to 0.5 degrees a frame, which rounding would take
// away every frame, so that the unit could never turn onto its work.
int64_t TurnedHeading(const UnitRecord& unit, float before, float turnVelocity) {
    const int64_t turned = rt::Round(unit.Heading);
    const bool fullRate = turnVelocity != 0 && std::fabs(turnVelocity) >= unit.TurnRate / 10;
    if (!fullRate || turned != rt::Round(before)) return turned;
    return turned + (turnVelocity > 0 ? 1 : -1);
}

}  // namespace

void IntegrateMotion(UnitRecord& unit, float gameSpeed) {
    const float before = unit.Heading;
    const float turnVelocity = unit.TurnVelocity;
    unit.Heading += unit.TurnVelocity * gameSpeed;
    unit.ReloadTimer += gameSpeed;
    // The heading of this frame's turn drives, before it is rounded.
    unit.X += rt::CosDeg(unit.Heading) * unit.Speed / 100.0f / 32.0f * gameSpeed;
    unit.Y += rt::SinDeg(unit.Heading) * unit.Speed / 100.0f / 32.0f * gameSpeed;
    // Two separate tests: a value just below 0.1 is not worn down to 0, one just above -0.1 turns positive.
    if (unit.TurnVelocity > 0) unit.TurnVelocity -= 0.1f;
    if (unit.TurnVelocity < 0) unit.TurnVelocity += 0.1f;
    unit.Heading = static_cast<float>(rt::NormalizeAngle(TurnedHeading(unit, before, turnVelocity)));
    if (unit.Speed < 0) unit.Speed = 0;
}

}  // namespace play
