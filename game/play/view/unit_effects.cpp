#include "game/play/view/unit_effects.h"

#include <cmath>

#include "game/play/view/effect_counts.h"
#include "game/play/view/positional_sound.h"
#include "game/play/world/add_records.h"
#include "game/play/world/effect_kinds.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/life_state.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kTrackOffset = 50;  // a unit's print is its picture number + 50
constexpr int32_t kExplosion = 1200;  // and 1201
constexpr int32_t kScream = 1211;     // and 1212
constexpr int32_t kBloodPerFrame = 3;
constexpr float kFirePerCell = 20;  // a 64-pixel vehicle throws 20 a frame while it dies
constexpr float kTrackStep = 0.4f;
constexpr float kTrackTurn = 30;

bool IsVehicle(const UnitRecord& unit) {
    return !IsTowerType(unit.Type) && !IsInfantryType(unit.Type);
}

// Where the effects of a unit are placed: its pixel position and design lengths, both x ScreenScale.
struct EffectFrame {
    int32_t Px = 0;
    int32_t Py = 0;
    float ScreenScale = 1;
    int32_t S(int32_t v) const { return rt::Round(static_cast<float>(v) * ScreenScale); }
};

EffectFrame FrameOf(const game::Session& game, const UnitRecord& unit) {
    const float s = game.Display.ScreenScale;
    return {rt::Round(static_cast<float>(rt::Round(unit.X * 32)) * s),
            rt::Round(static_cast<float>(rt::Round(unit.Y * 32)) * s), s};
}

// A random point from centre - half to centre - half + span.
int32_t Spread(int32_t centre, int32_t half, int32_t span) {
    return centre - half + rt::Random(span);
}

// The random draws of an effect go in column order: size, x, y, speed, direction, alpha.
void AddDyingFire(World& world, const UnitRecord& unit, const EffectFrame& f) {
    const auto size = static_cast<float>(15 + rt::Random(unit.Width / 6));
    const auto x = static_cast<float>(Spread(f.Px, f.S(unit.Width / 4), f.S(unit.Width / 2)));
    const auto y = static_cast<float>(Spread(f.Py, f.S(unit.Height / 4), f.S(unit.Height / 2)));
    const auto speed = static_cast<float>(rt::Random(100));
    const auto direction = static_cast<float>(rt::Random(359));
    const auto alpha = static_cast<float>(200 + rt::Random(50));
    AddEffect(world, kFireEffect, size, x, y, speed, direction, alpha);
}

void AddBurningFire(World& world, const UnitRecord& unit, const EffectFrame& f) {
    const auto size = static_cast<float>(5 + rt::Random(unit.Width / 12));
    const auto speed = static_cast<float>(rt::Random(50));
    const auto direction = static_cast<float>(rt::Random(359));
    const auto alpha = static_cast<float>(200 + rt::Random(50));
    AddEffect(world, kFireEffect, size, static_cast<float>(f.Px), static_cast<float>(f.Py), speed, direction,
              alpha);
}

// Blood of infantry, debris of a vehicle.
void AddRemains(World& world, const UnitRecord& unit, const EffectFrame& f, bool infantry) {
    const auto size =
        static_cast<float>(infantry ? 1 + rt::Random(unit.Width / 12) : 3 + rt::Random(unit.Width / 10));
    const auto x = static_cast<float>(Spread(f.Px, f.S(unit.Width / 2), f.S(unit.Width)));
    const auto y = static_cast<float>(Spread(f.Py, f.S(unit.Height / 2), f.S(unit.Height)));
    const auto direction = static_cast<float>(rt::Random(359));
    const auto alpha = static_cast<float>(200 + rt::Random(50));
    AddEffect(world, infantry ? kBloodEffect : kDebrisEffect, size, x, y, 0, direction, alpha);
}

void AddSmoke(World& world, const UnitRecord& unit, const EffectFrame& f) {
    const auto x = static_cast<float>(Spread(f.Px, f.S(unit.Width / 8), f.S(unit.Width / 4)));
    const auto y = static_cast<float>(Spread(f.Py, f.S(unit.Height / 8), f.S(unit.Height / 4)));
    const auto speed = static_cast<float>(rt::Random(10));
    const auto direction = static_cast<float>(rt::Random(359));
    const auto alpha = static_cast<float>(50 + rt::Random(100));
    AddEffect(world, kSmokeEffect, 1, x, y, speed, direction, alpha);
}

void AddTrackPrint(game::Session& game, const UnitRecord& unit) {
    const float s = game.Display.ScreenScale;
    AddEffect(*game.World, rt::Round(unit.Type) + kTrackOffset, static_cast<float>(unit.Width / 4),
              static_cast<float>(rt::Round(unit.X * 32 * s)), static_cast<float>(rt::Round(unit.Y * 32 * s)),
              0, static_cast<float>(rt::Round(unit.Heading)), 100);
}

bool IsTrackDue(const UnitRecord& unit) {
    const double dx = unit.X - unit.TrackX;
    const double dy = unit.Y - unit.TrackY;
    return rt::SqrtF(dx * dx + dy * dy) > kTrackStep ||
           std::fabs(unit.Heading - unit.TrackHeading) > kTrackTurn;
}

void LayTrackPrint(game::Session& game, UnitRecord& unit) {
    AddTrackPrint(game, unit);
    unit.PushCount = 0;
    unit.TrackX = unit.X;
    unit.TrackY = unit.Y;
    unit.TrackHeading = unit.Heading;
}

}  // namespace

void EmitDyingEffects(game::Session& game, const UnitRecord& unit) {
    World& world = *game.World;
    const EffectFrame f = FrameOf(game, unit);
    const bool vehicle = IsVehicle(unit);
    const bool infantry = IsInfantryType(unit.Type);
    if (vehicle) {
        const int32_t particles = DyingFireCount(unit.Width, kFirePerCell);
        for (int32_t i = 0; i < particles; ++i) AddDyingFire(world, unit, f);
    }
    if (game.Settings.Effekt_Sound == 1 && unit.LifeState == kLifeHeard) {
        const int32_t s = rt::Random(1);
        if (vehicle || infantry)
            PlayMapSound(game, (vehicle ? kExplosion : kScream) + s, rt::Round(unit.X * 32),
                         rt::Round(unit.Y * 32));
    }
    if (game.Settings.Effekt_Blut == 1 && (vehicle || infantry))
        for (int32_t i = 0; i < kBloodPerFrame; ++i) AddRemains(world, unit, f, infantry);
}

void LeaveTracks(game::Session& game, UnitRecord& unit, int32_t netRole) {
    if (IsTowerType(unit.Type)) return;
    if (netRole == 0) {
        if (IsTrackDue(unit)) LayTrackPrint(game, unit);
    } else if (unit.Owner == game.World->LocalPlayer) {
        const bool due = IsTrackDue(unit);
        if (due) LayTrackPrint(game, unit);
        unit.TrackLaid = due ? 1 : 0;
    } else if (unit.TrackLaid == 1) {
        AddTrackPrint(game, unit);
    }
}

void EmitDamageSmoke(game::Session& game, const UnitRecord& unit) {
    if (!IsVehicle(unit) || !(unit.Hp < unit.MaxHp / 2)) return;
    World& world = *game.World;
    const EffectFrame f = FrameOf(game, unit);
    const float speed = game.Settings.GameSpeed;
    if (SmokesThisFrame(unit.Hp, unit.MaxHp)) {
        const int32_t tries =
            Bounded(rt::Round(static_cast<float>(rt::Ceil(speed)) + static_cast<float>(unit.Width) / 64 - 1));
        for (int32_t i = 0; i < tries; ++i)
            if (rt::Random(1) == 1) AddSmoke(world, unit, f);
    }
    const int32_t fireTries = Bounded(rt::Round(speed));
    if (unit.Hp < unit.MaxHp / 3)
        for (int32_t i = 0; i < fireTries; ++i)
            if (rt::Random(3) == 1) AddBurningFire(world, unit, f);
    if (unit.Hp < unit.MaxHp / 5)
        for (int32_t i = 0; i < fireTries; ++i)
            if (rt::Random(2) == 1) AddBurningFire(world, unit, f);
}

}  // namespace play
