#include "game/play/view/effects/effect_motion.h"

#include "game/play/world/effect_kinds.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr float kFireDrift = 0.01f;
constexpr float kSmokeDrift = 0.02f;
constexpr float kWindDrift = 0.1f;
constexpr float kImpactSlowdown = 45;
constexpr float kFireEnd = 16;  // alpha below this, or a size below kFireSmallest, ends a fire particle
constexpr float kFireSmallest = 2;

// Along the direction by the speed, scaled, times the game speed.
template <class Scale>
void DriftScaled(EffectRecord& e, float gs, Scale scale) {
    e.X += scale(rt::CosDeg(e.Direction) * e.Speed) * gs;
    e.Y += scale(rt::SinDeg(e.Direction) * e.Speed) * gs;
}

void Drift(EffectRecord& e, float gs, float factor) {
    DriftScaled(e, gs, [factor](float v) { return v * factor; });
}

bool IsDust(int32_t sprite) {
    return sprite >= kFirstStormDust && sprite <= kLastStormDust;
}

bool IsImpact(int32_t sprite) {
    return sprite >= kFirstImpactEffect && sprite <= kLastImpactEffect;
}

// Impacts of weapons 1 and 2 keep their alpha and shrink; 3 fades fast, 4 fades and shrinks, 5 fades and
// grows, 6 only fades.
void FadeImpact(EffectRecord& e, float gs) {
    const int32_t weapon = e.Sprite - kFirstImpactEffect + 1;
    if (weapon == 1 || weapon == 2 || weapon == 4) e.Size -= 0.4f * gs;
    if (weapon == 3 || weapon == 4) e.Alpha -= 8 * gs;
    if (weapon == 5 || weapon == 6) e.Alpha -= 4 * gs;
    if (weapon == 5) e.Size += 0.4f * gs;
}

}  // namespace

bool AdvanceEffect(const World& world, EffectRecord& e, float gs) {
    if (e.Sprite == kFireEffect) {
        Drift(e, gs, kFireDrift);
        e.Alpha -= 4 * gs;
        e.Size -= 0.1f * gs;
        return !(e.Alpha < kFireEnd || e.Size < kFireSmallest);
    }
    if (e.Sprite == kSmokeEffect || e.Sprite == kChimneySmokeEffect) {
        Drift(e, gs, kSmokeDrift);
        e.Alpha -= gs;
        e.Size += 0.2f * gs;
        return !(e.Alpha < 1);
    }
    if (IsDust(e.Sprite)) {
        // Blown by its storm's wind besides its own drift.
        Drift(e, gs, kSmokeDrift);
        const auto wind = static_cast<float>(world.WindAngles[static_cast<size_t>(e.Sprite)]);
        e.X += rt::CosDeg(wind) * kWindDrift * gs;
        e.Y += rt::SinDeg(wind) * kWindDrift * gs;
        e.Alpha -= 0.4f * gs;
        e.Size += 0.06f * gs;
        e.Direction -= 0.25f * gs;
        return !(e.Alpha < 1);
    }
    if (IsImpact(e.Sprite)) {
        DriftScaled(e, gs, [](float v) { return v / kImpactSlowdown; });
        FadeImpact(e, gs);
        return !(e.Alpha < 1 || e.Size < 1);
    }
    return true;
}

std::optional<int32_t> WalkRotation(const EffectRecord& e, int32_t spinAngle) {
    if (e.Sprite == kSmokeEffect || e.Sprite == kChimneySmokeEffect) return CoordinateRotation(e);
    if (IsDust(e.Sprite)) return -spinAngle;
    if (IsImpact(e.Sprite)) return rt::Round(e.Direction);
    return std::nullopt;
}

bool IsFireEffect(const EffectRecord& e) {
    return e.Sprite == kFireEffect;
}

int32_t CoordinateRotation(const EffectRecord& e) {
    return rt::Round(e.X * e.Y);
}

}  // namespace play
