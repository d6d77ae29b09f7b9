// A unit facing its target within range fires when its reload clock has run.
#include <cmath>

#include "game/play/rules/combat/targeting.h"
#include "game/play/world/add_records.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/shot_kinds.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kAimTolerance = 20;  // degrees
constexpr int32_t kFreshShot = 16;     // Generation

// A harvester that still collects shoots its collecting shot only at arm's length.
bool IsCollecting(const UnitRecord& unit) {
    return unit.Type == kHarvesterType && unit.Cargo >= 0;
}

// Sub-steps for the shot to fly Range x 40 pixels, a quarter beyond the range. A table without a shot
// speed gives a shot that does not move: it lives one sub-step instead of for ever.
float ShotLifetime(const UnitRecord& unit) {
    if (!(unit.ShotSpeed > 0)) return 1;
    return static_cast<float>(rt::Round(unit.Range * 4.0f * (100.0f / unit.ShotSpeed)));
}

}  // namespace

void AimAndFire(World& world, const RuleContext& context, Feedback& feedback, UnitRecord& unit, int32_t a,
                int32_t dP) {
    const bool collecting = IsCollecting(unit);
    const int64_t reach = collecting ? 32 : int64_t{rt::Round(unit.Range * 32.0f)} + 32;
    if (!(dP < reach && unit.TargetId > 0 &&
          std::fabs(unit.Heading - static_cast<float>(a)) < kAimTolerance &&
          unit.ReloadTimer >= unit.ReloadTime))
        return;
    const int32_t px = rt::Round(unit.X * 32.0f);
    const int32_t py = rt::Round(unit.Y * 32.0f);
    float x = static_cast<float>(px);
    float y = static_cast<float>(py);
    if (!collecting) {
        // From the muzzle, a quarter of the picture width ahead.
        const float quarter = static_cast<float>(unit.Width) / 4.0f;
        x += static_cast<float>(rt::Round(rt::CosDeg(unit.Heading) * quarter));
        y += static_cast<float>(rt::Round(rt::SinDeg(unit.Heading) * quarter));
    }
    const int64_t kind = int64_t{unit.Weapon} + kFirstShotKind;
    // The shot leaves along the unit's heading, not the exact direction to the target.
    AddShot(world, rt::Round(unit.Id), static_cast<float>(kind), kFreshShot, unit.Owner, x, y,
            static_cast<float>(rt::Round(unit.Heading)), unit.ShotSpeed,
            static_cast<float>(rt::Round(unit.Damage)), static_cast<float>(rt::Round(unit.RepairPower)),
            ShotLifetime(unit));
    if (context.Settings.Effekt_Sound == 1) feedback.MapSound(static_cast<int32_t>(kind), px, py);
}

}  // namespace play
