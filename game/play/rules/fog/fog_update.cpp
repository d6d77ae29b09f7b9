#include "game/play/rules/fog/fog_update.h"

#include "game/play/rules/fog/fog_reveal.h"

namespace play {

void UpdateFog(World& world, const RuleContext& context, Feedback& feedback) {
    for (int32_t& cell : world.FogGrid.Cells) {
        if (cell == 0) cell = -1;
    }
    if (context.Settings.F9_DUNKEL != 1) return;
    world.Units.ForEachConst([&](const UnitRecord& unit) {
        if (unit.LifeState >= 0 && unit.Owner == world.LocalPlayer) RevealAroundUnit(world, feedback, unit);
    });
}

}  // namespace play
