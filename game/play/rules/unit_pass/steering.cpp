#include "game/play/rules/unit_pass/steering.h"

#include <cmath>
#include <optional>

#include "game/play/rules/combat/targeting.h"
#include "game/play/rules/units/unit_geometry.h"
#include "game/play/rules/units/unit_stops.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kWaypointReached = 16;          // pixels
constexpr int32_t kDestinationReached = 8;        // pixels
constexpr float kDestinationCloseEnough = 0.25f;  // cells on each axis, at the end of a path

// Within 330 degrees of a, so that a unit turns the short way. The next frame's motion brings the
// heading back into 0..359.
void UnwrapHeading(UnitRecord& unit, int32_t a) {
    if (unit.Heading - static_cast<float>(a) > 330) unit.Heading -= 360;
    if (unit.Heading - static_cast<float>(a) < -330) unit.Heading += 360;
}

// The turning speed grows toward a by 0.2 a frame; the limit is tested first, so it may be passed by 0.2.
// There is no dead zone: on course the unit swings about a degree either side.
void TurnToward(UnitRecord& unit, int32_t a) {
    const float fa = static_cast<float>(a);
    const float limit = unit.TurnRate / 10;
    const bool shortWay = std::fabs(unit.Heading - fa) <= 180;
    if (shortWay == (fa >= unit.Heading)) {
        if (unit.TurnVelocity < limit) unit.TurnVelocity += 0.2f;
    } else if (unit.TurnVelocity > -limit) {
        unit.TurnVelocity -= 0.2f;
    }
}

// remaining100 is 100 times the pixels left; the unit brakes once its speed is above its root. A unit
// already inside its stopping distance has a negative remainder without a root, and only brakes.
// A standing unit that starts is not braked in the same frame: at high game speeds one step of 2 x
// GameSpeed is above the root for the last pixels before the stop (10 at speed 16), and start and brake
// would cancel for good, leaving a harvester out of its arm's reach and a move order unfinished.
void ApplySpeedRules(UnitRecord& unit, int32_t a, float remaining100, float gameSpeed) {
    const float off = std::fabs(unit.Heading - static_cast<float>(a));
    const bool hasRoot = remaining100 >= 0;
    const float s = hasRoot ? std::sqrt(remaining100) : 0;
    const bool standing = !(unit.Speed > 0);
    bool starts = false;
    if (hasRoot && s > unit.Speed && off < 10 && unit.Speed < unit.MaxSpeed) {
        unit.Speed += 2 * gameSpeed;
        starts = standing;
    }
    if ((!hasRoot || s < unit.Speed || off > 90) && unit.Speed > 0 && !starts) unit.Speed -= 2 * gameSpeed;
}

// Arrived: the unit keeps its path and target but stops turning where it stands.
void StopHere(UnitRecord& unit) {
    unit.DestX = unit.X;
    unit.DestY = unit.Y;
    unit.WaypointX = unit.X;
    unit.WaypointY = unit.Y;
    unit.TurnVelocity = 0;
}

void FollowWaypoint(const game::Settings& settings, UnitRecord& unit) {
    const int32_t a = DirectionTo(unit, unit.WaypointX, unit.WaypointY);
    const int32_t dW = PixelDistanceTo(unit, unit.WaypointX, unit.WaypointY);
    if (dW < kWaypointReached) {
        if (settings.F9_Wegsuche != 1) {
            StopHere(unit);
        } else if (std::fabs(unit.X - unit.DestX) <= kDestinationCloseEnough &&
                   std::fabs(unit.Y - unit.DestY) <= kDestinationCloseEnough) {
            HaltUnit(unit);
        } else {
            // This branch runs only while a waypoint besides the destination is left.
            unit.Path.erase(0, 2);
        }
    } else {
        UnwrapHeading(unit, a);
        TurnToward(unit, a);
    }
    UnwrapHeading(unit, a);
    ApplySpeedRules(unit, a, static_cast<float>((int64_t{dW} + 32) * 100), settings.GameSpeed);
}

// How far before the destination the unit means to stop, as 100 times the pixels left; none for a unit
// that keeps its speed near its target.
std::optional<float> ApproachRemaining(const UnitRecord& unit, int32_t dP) {
    if (unit.TargetId <= 0) return static_cast<float>(int64_t{dP} * 100);
    const float pixels = static_cast<float>(dP);
    const bool harvesterAtWork = unit.Type == 2002 && unit.Stance == kStanceRoutine;
    if ((unit.Type > 2002 && unit.Stance == kStanceHunting) || (harvesterAtWork && unit.Cargo < 0) ||
        (unit.Type == 2001 && unit.Stance == kStanceRoutine)) {
        return (pixels - unit.Range * 32.0f) * 100.0f;
    }
    if (harvesterAtWork) return (pixels - unit.Range * 8.0f) * 100.0f;
    return std::nullopt;
}

void DriveDirect(World& world, const RuleContext& context, Feedback& feedback, UnitRecord& unit, int32_t dP) {
    const int32_t a = DirectionTo(unit, unit.DestX, unit.DestY);
    if (dP < kDestinationReached) {
        StopHere(unit);
        if (unit.TargetId == 0) {
            unit.TargetId = -1;
            unit.PlayerOrder = -1;
        }
    } else {
        UnwrapHeading(unit, a);
        TurnToward(unit, a);
    }
    UnwrapHeading(unit, a);
    if (std::optional<float> remaining = ApproachRemaining(unit, dP)) {
        ApplySpeedRules(unit, a, *remaining, context.Settings.GameSpeed);
    }
    AimAndFire(world, context, feedback, unit, a, dP);
}

}  // namespace

void SteerUnit(World& world, const RuleContext& context, Feedback& feedback, UnitRecord& unit) {
    const int32_t dP = PixelDistanceTo(unit, unit.DestX, unit.DestY);
    if (unit.Path.size() > 2 && (dP > rt::Round(unit.Range * 32.0f) || unit.TargetId == 0)) {
        FollowWaypoint(context.Settings, unit);
    } else {
        DriveDirect(world, context, feedback, unit, dP);
    }
}

}  // namespace play
