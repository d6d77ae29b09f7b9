#include "game/play/view/effects/effect_walk.h"

#include <optional>

#include "game/play/view/effects/effect_motion.h"
#include "game/play/view/map_view.h"

namespace play {

void UpdateAndDrawEffects(game::Session& game) {
    World& world = *game.World;
    const float gs = game.Settings.GameSpeed;
    const int32_t spin = game.Loop.SpinAngle;
    for (bool ok = world.Effects.First(); ok; ok = world.Effects.Next()) {
        EffectRecord& e = world.Effects.Current();
        const bool lives = AdvanceEffect(world, e, gs);
        const std::optional<int32_t> rotation = WalkRotation(e, spin);
        if (rotation && e.Alpha > 0) DrawEffectSprite(game, e, *rotation);
        if (!lives) world.Effects.DeleteCurrent();
    }
}

void DrawFireGlow(game::Session& game) {
    game.Screen->SetBlendMode(rt::BlendMode::SrcAlphaDestAlpha);
    World& world = *game.World;
    for (bool ok = world.Effects.First(); ok; ok = world.Effects.Next()) {
        const EffectRecord& e = world.Effects.Current();
        if (IsFireEffect(e)) DrawEffectSprite(game, e, CoordinateRotation(e));
    }
}

}  // namespace play
