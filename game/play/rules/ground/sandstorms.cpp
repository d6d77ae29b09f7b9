#include "game/play/rules/ground/sandstorms.h"

#include "game/play/world/add_records.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kFirstWindEntry = 30;
constexpr float kStormStep = 0.1f;  // pixels per game second
constexpr float kOutside = 200;     // pixels beyond the map's edge

bool HasLeftMap(const World& world, const SandstormRecord& s) {
    const auto right = static_cast<float>(world.MapWidth) * 32 + kOutside;
    const auto bottom = static_cast<float>(world.MapHeight) * 32 + kOutside;
    // Written as "not inside" so that a position that is no number also starts again.
    return !(s.X >= -kOutside && s.X <= right && s.Y >= -kOutside && s.Y <= bottom);
}

void BlowDust(World& world, const SandstormRecord& s, int32_t kind, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        // One draw after the other, in this order.
        const int32_t size = 2 + rt::Random(6);
        const int32_t speed = 12 + rt::Random(3);
        const int32_t direction = rt::Random(7) * 45 + world.StormSwirl;
        const int32_t alpha = 100 + rt::Random(100);
        AddEffect(world, kind, static_cast<float>(size), static_cast<float>(rt::Round(s.X)),
                  static_cast<float>(rt::Round(s.Y)), static_cast<float>(speed),
                  static_cast<float>(direction), static_cast<float>(alpha));
    }
}

void MoveStorm(World& world, SandstormRecord& s, float gameSpeed) {
    s.X += rt::CosDeg(s.Direction) * kStormStep * gameSpeed;
    s.Y += rt::SinDeg(s.Direction) * kStormStep * gameSpeed;
    if (HasLeftMap(world, s)) {
        s.X = static_cast<float>(rt::Random(world.MapWidth * 32) + 1);
        s.Y = static_cast<float>(rt::Random(world.MapHeight * 32) + 1);
        s.Direction = static_cast<float>(rt::Random(359));
    }
    if (rt::Random(2) == 1) s.Direction += static_cast<float>(rt::Random(8) - 4);
}

}  // namespace

void MoveSandstorms(World& world, const RuleContext& context) {
    if (context.Settings.F9_Sturm <= 0) return;
    const float gameSpeed = context.Settings.GameSpeed;
    world.StormSwirl += 1;
    if (world.StormSwirl > 359) world.StormSwirl -= 360;
    const int32_t dust = rt::Round(gameSpeed / 2);
    int32_t k = 0;
    for (bool ok = world.Sandstorms.First(); ok; ok = world.Sandstorms.Next()) {
        SandstormRecord& s = world.Sandstorms.Current();
        k += 1;
        // The list may be longer than the wind table: only the entries there are written.
        if (kFirstWindEntry + k < kWindAngles)
            world.WindAngles[static_cast<size_t>(kFirstWindEntry + k)] = rt::Round(s.Direction);
        MoveStorm(world, s, gameSpeed);
        BlowDust(world, s, kFirstWindEntry + k, dust);
    }
}

}  // namespace play
