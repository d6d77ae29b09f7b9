#include "game/play/rules/units/unit_motion.h"

#include "runtime/core/numbers.h"

namespace play {

void IntegrateMotion(UnitRecord& unit, float gameSpeed) {
    unit.Heading += unit.TurnVelocity * gameSpeed;
    unit.ReloadTimer += gameSpeed;
    // The heading of this frame's turn drives, before it is rounded.
    unit.X += rt::CosDeg(unit.Heading) * unit.Speed / 100.0f / 32.0f * gameSpeed;
    unit.Y += rt::SinDeg(unit.Heading) * unit.Speed / 100.0f / 32.0f * gameSpeed;
    // Two separate tests: a value just below 0.1 is not worn down to 0, one just above -0.1 turns positive.
    if (unit.TurnVelocity > 0) unit.TurnVelocity -= 0.1f;
    if (unit.TurnVelocity < 0) unit.TurnVelocity += 0.1f;
    unit.Heading = static_cast<float>(rt::NormalizeAngle(rt::Round(unit.Heading)));
    if (unit.Speed < 0) unit.Speed = 0;
}

}  // namespace play
