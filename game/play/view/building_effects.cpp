#include "game/play/view/building_effects.h"

#include "game/play/view/building_drawing.h"
#include "game/play/view/effect_counts.h"
#include "game/play/view/positional_sound.h"
#include "game/play/world/add_records.h"
#include "game/play/world/effect_kinds.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/life_state.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kSmallExplosion = 1102;
constexpr int32_t kLargeExplosion = 1103;
constexpr int32_t kLargeWidth = 150;
constexpr int32_t kDebrisPerCell = 3;
constexpr float kFirePerCell = 10;  // a 1 x 1 building throws 10 a frame while it dies

// The top-left corner in world pixels and the scale of the effects' positions.
struct EffectFrame {
    int32_t Tx = 0;
    int32_t Ty = 0;
    float ScreenScale = 1;
    int32_t P(int32_t v) const { return rt::Round(static_cast<float>(v) * ScreenScale); }
};

EffectFrame FrameOf(const game::Session& game, const BuildingRecord& b) {
    return {rt::Round(b.TileX * 32), rt::Round(b.TileY * 32), game.Display.ScreenScale};
}

float F(int32_t v) {
    return static_cast<float>(v);
}

// The random draws of an effect go in column order: size, x, y, speed, direction, alpha.
void AddDyingFire(World& world, const BuildingRecord& b, const EffectFrame& f) {
    const float size = F(15 + rt::Random(b.Width / 6));
    const float x = F(f.P(f.Tx) + rt::Random(f.P(b.Width / 2)));
    const float y = F(f.P(f.Ty) + rt::Random(f.P(b.Height / 2)));
    const float speed = F(rt::Random(100));
    const float direction = F(rt::Random(359));
    AddEffect(world, kFireEffect, size, x, y, speed, direction, F(200 + rt::Random(50)));
}

void AddBurningFire(World& world, const BuildingRecord& b, const EffectFrame& f) {
    const float size = F(5 + rt::Random(b.Width / 12));
    const float x = F(f.P(f.Tx + 4 * rt::Random(b.Width / 16) + b.Width / 8));
    const float y = F(f.P(f.Ty + 4 * rt::Random(b.Height / 16) + b.Height / 8));
    const float speed = F(rt::Random(60));
    const float direction = F(rt::Random(359));
    AddEffect(world, kFireEffect, size, x, y, speed, direction, F(200 + rt::Random(50)));
}

void AddDebris(World& world, const BuildingRecord& b, const EffectFrame& f) {
    const float size = F(3 + rt::Random(b.Width / 10));
    const float x = F(f.P(f.Tx) - f.P(b.Width / 4) + rt::Random(f.P(b.Width)));
    const float y = F(f.P(f.Ty) - f.P(b.Height / 4) + rt::Random(f.P(b.Height)));
    const float direction = F(rt::Random(359));
    AddEffect(world, kDebrisEffect, size, x, y, 0, direction, F(200 + rt::Random(50)));
}

void AddSmoke(World& world, const BuildingRecord& b, const EffectFrame& f) {
    const float x = F(f.P(f.Tx) + rt::Random(f.P(b.Width / 2)));
    const float y = F(f.P(f.Ty) + rt::Random(f.P(b.Height / 2)));
    const float speed = F(rt::Random(10));
    const float direction = F(rt::Random(359));
    AddEffect(world, kSmokeEffect, 1, x, y, speed, direction, F(50 + rt::Random(100)));
}

void AddChimneyPuff(World& world, const EffectFrame& f, int32_t dx, int32_t dy) {
    const float size = F(rt::Random(3));
    const float speed = F(25 + rt::Random(5));
    const float direction = F(rt::Random(20) - 10);
    AddEffect(world, kChimneySmokeEffect, size, F(f.P(f.Tx + dx)), F(f.P(f.Ty + dy)), speed, direction,
              F(50 + rt::Random(100)));
}

void Repeat(int32_t times, const auto& add) {
    for (int32_t i = 0; i < times; ++i) add();
}

}  // namespace

void EmitBuildingDyingEffects(game::Session& game, const BuildingRecord& b) {
    World& world = *game.World;
    const EffectFrame f = FrameOf(game, b);
    Repeat(DyingFireCount(b.Width, kFirePerCell), [&] { AddDyingFire(world, b, f); });
    if (game.Settings.Effekt_Sound == 1 && b.LifeState == kLifeHeard)
        PlayMapSound(game, b.Width < kLargeWidth ? kSmallExplosion : kLargeExplosion, f.Tx, f.Ty);
    if (game.Settings.Effekt_Blut == 1)
        Repeat(Bounded(b.Width / 64 * kDebrisPerCell), [&] { AddDebris(world, b, f); });
}

void EmitChimneySmoke(game::Session& game, BuildingRecord& b) {
    if (b.Type != kIncinerator || !IsComplete(b) || !(b.ItemTimeLeft > 0) || rt::Random(1) != 1) return;
    b.ItemTimeLeft -= 1;
    World& world = *game.World;
    const EffectFrame f = FrameOf(game, b);
    Repeat(Bounded(rt::Ceil(game.Settings.GameSpeed)), [&] {
        for (const int32_t dx : {40, 56})
            for (const int32_t dy : {32, 64}) AddChimneyPuff(world, f, dx, dy);
    });
}

void EmitBuildingDamageSmoke(game::Session& game, const BuildingRecord& b) {
    if (!(b.Hp < b.MaxHp / 2)) return;
    World& world = *game.World;
    const EffectFrame f = FrameOf(game, b);
    const float speed = game.Settings.GameSpeed;
    if (SmokesThisFrame(b.Hp, b.MaxHp))
        Repeat(Bounded(rt::Round(F(rt::Ceil(speed)) + static_cast<float>(b.Width) / 64 - 1)),
               [&] { AddSmoke(world, b, f); });
    const int32_t fires = Bounded(rt::Round(speed));
    if (b.Hp < b.MaxHp / 3)
        Repeat(fires, [&] {
            if (rt::Random(1) == 1) AddBurningFire(world, b, f);
        });
    if (b.Hp < b.MaxHp / 4) Repeat(fires, [&] { AddBurningFire(world, b, f); });
    if (b.Hp < b.MaxHp / 6) Repeat(Bounded(rt::Round(speed * 2)), [&] { AddBurningFire(world, b, f); });
}

}  // namespace play
