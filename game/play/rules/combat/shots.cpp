#include "game/play/rules/combat/shots.h"

#include <algorithm>

#include "game/play/rules/combat/shot_hits.h"
#include "game/play/rules/direct_forms.h"
#include "game/play/rules/harvest/harvesting.h"
#include "game/play/world/add_records.h"
#include "game/play/world/shot_kinds.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kSplitting = 16;  // a fragment carries 2 less and never splits
constexpr float kSplitShare = 0.6f;
constexpr float kTrailSize = 8;

void Fly(ShotRecord& shot) {
    shot.Lifetime -= 1;
    shot.X += rt::CosDeg(shot.Direction) * shot.Speed / 10.0f;
    shot.Y += rt::SinDeg(shot.Direction) * shot.Speed / 10.0f;
}

struct Particle {
    float Speed = 0;
    float Direction = 0;
    float Alpha = 0;
};

// Plasma and ion particles fly off at random, up to maxSpeed and within spread degrees of the shot.
Particle Scattered(const ShotRecord& shot, int32_t maxSpeed, int32_t spread) {
    Particle p;
    p.Speed = static_cast<float>(rt::Random(maxSpeed));
    p.Direction =
        static_cast<float>(rt::Round(shot.Direction + static_cast<float>(rt::Random(2 * spread) - spread)));
    p.Alpha = static_cast<float>(55 + rt::Random(100));
    return p;
}

// One particle behind every weapon shot; the tools leave none.
void LeaveTrail(World& world, const RuleContext& context, const ShotRecord& shot) {
    const int32_t kind = rt::Round(shot.Kind);
    if (kind < 3001 || kind > 3006) return;
    const auto straight = static_cast<float>(rt::Round(shot.Direction));
    Particle p;
    switch (kind) {
        case 3003:
            p = {0, straight, 155};
            break;
        case 3005:
            p = Scattered(shot, 30, 50);
            break;
        case 3006:
            p = Scattered(shot, 20, 30);
            break;
        default:
            p = {0, straight, static_cast<float>(100 + rt::Random(55))};
            break;
    }
    const float scale = context.View.ScreenScale;
    AddEffect(world, 3100 + kind - 3000, kTrailSize, static_cast<float>(rt::Round(shot.X * scale)),
              static_cast<float>(rt::Round(shot.Y * scale)), p.Speed, p.Direction, p.Alpha);
}

// One sub-step in five a fresh plasma shot throws off a fragment with 0.6 of its damage and keeps 0.6 of
// its own. The fragment goes right after the shot, which stays current: the walk visits it next.
void Split(World& world, ShotRecord& shot) {
    if (shot.Kind != kPlasmaShot || shot.Generation < kSplitting || rt::Random(4) != 1) return;
    const auto direction =
        static_cast<float>(rt::Round(shot.Direction + static_cast<float>(rt::Random(40) - 20)));
    const float speed = shot.Speed * static_cast<float>(rt::Random(5) + 5) * 0.1f;
    AddShot(world, shot.ShooterId, shot.Kind, shot.Generation - 2, shot.Owner,
            static_cast<float>(rt::Round(shot.X)), static_cast<float>(rt::Round(shot.Y)), direction, speed,
            static_cast<float>(rt::Round(shot.Damage)), static_cast<float>(rt::Round(shot.RepairPower)),
            static_cast<float>(rt::Round(shot.Lifetime)));
    world.Shots.Current().Damage *= kSplitShare;
    world.Shots.Previous();
    shot.Damage *= kSplitShare;
}

void SubStep(World& world, const RuleContext& context, Feedback& feedback, ShotTargets* targets) {
    for (bool ok = world.Shots.First(); ok; ok = world.Shots.Next()) {
        ShotRecord& shot = world.Shots.Current();
        Fly(shot);
        if (targets != nullptr)
            HitUnits(world, context, feedback, shot, *targets);
        else
            HitUnits(world, context, feedback, shot);
        HitBuildings(world, context, feedback, shot);
        if (shot.Kind == kCollectShot) TakeSpice(world, feedback, shot);
        LeaveTrail(world, context, shot);
        Split(world, shot);
        if (shot.Lifetime <= 0) world.Shots.DeleteCurrent();
    }
}

// The units by their place for the frame's shot pass, kept to allocate nothing.
ShotTargets& Targets() {
    thread_local ShotTargets targets;
    return targets;
}

}  // namespace

void UpdateShots(World& world, const RuleContext& context, Feedback& feedback) {
    // A speed from a peer outside 1 to 16 must not stall the frame.
    const int32_t subSteps = std::clamp(rt::Round(context.Settings.GameSpeed), 0, game::kMaxGameSpeed);
    if (subSteps == 0 || world.Shots.Empty()) return;
    ShotTargets* targets = nullptr;
    if (!DirectForms()) {
        targets = &Targets();
        StartShotTargets(world, *targets);
    }
    for (int32_t i = 0; i < subSteps; ++i) SubStep(world, context, feedback, targets);
}

}  // namespace play
