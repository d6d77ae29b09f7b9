#include "game/play/view/effect_motion.h"

#include "game/session/session.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

void Drift(EffectRecord& e, float step) {
    e.X += rt::CosDeg(e.Direction) * e.Speed * step;
    e.Y += rt::SinDeg(e.Direction) * e.Speed * step;
}

// Moves and fades one effect; false when it has ended. Kinds not listed are not this walk's.
bool Advance(const World& world, EffectRecord& e, float gs) {
    switch (e.Sprite) {
        case 21:  // fire
            Drift(e, 0.01f * gs);
            e.Alpha -= 4 * gs;
            e.Size -= 0.1f * gs;
            return !(e.Alpha < 16 || e.Size < 2);
        case 22:  // smoke
        case 24:  // chimney smoke
            Drift(e, 0.02f * gs);
            e.Alpha -= gs;
            e.Size += 0.2f * gs;
            return !(e.Alpha < 1);
        case 31:  // storm dust, blown by its storm's wind
        case 32:
        case 33: {
            Drift(e, 0.02f * gs);
            const auto wind = static_cast<float>(world.WindAngles[static_cast<size_t>(e.Sprite)]);
            e.X += rt::CosDeg(wind) * 0.1f * gs;
            e.Y += rt::SinDeg(wind) * 0.1f * gs;
            e.Alpha -= 0.4f * gs;
            e.Size += 0.06f * gs;
            e.Direction -= 0.25f * gs;
            return !(e.Alpha < 1);
        }
        case 3101:  // weapon impacts
        case 3102:
        case 3103:
        case 3104:
        case 3105:
        case 3106:
            Drift(e, gs / 45.0f);
            if (e.Sprite == 3101 || e.Sprite == 3102 || e.Sprite == 3104) e.Size -= 0.4f * gs;
            if (e.Sprite == 3103 || e.Sprite == 3104) e.Alpha -= 8 * gs;
            if (e.Sprite == 3105 || e.Sprite == 3106) e.Alpha -= 4 * gs;
            if (e.Sprite == 3105) e.Size += 0.4f * gs;
            return !(e.Alpha < 1 || e.Size < 1);
        default:
            return true;
    }
}

}  // namespace

void UpdateEffects(game::Session& game) {
    World& world = *game.World;
    const float gs = game.Settings.GameSpeed;
    for (bool ok = world.Effects.First(); ok; ok = world.Effects.Next()) {
        if (!Advance(world, world.Effects.Current(), gs)) world.Effects.DeleteCurrent();
    }
}

}  // namespace play
