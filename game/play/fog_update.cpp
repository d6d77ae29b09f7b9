/*
 * Dims the whole grid before any unit reveals; in the opposite order the cells just revealed would
 * drop to -1 at once.
 */
#include "game/play/fog_update.h"

#include "game/play/fog_reveal.h"

namespace play {

void UpdateFog(game::Game& game) {
    World& world = *game.World;
    for (int32_t& cell : world.FogGrid.Cells) {
        if (cell == 0) cell = -1;
    }
    if (game.Settings.F9_DUNKEL != 1) return;
    world.Units.ForEachConst([&](const UnitRecord& unit) {
        if (unit.LifeState >= 0 && unit.Owner == world.LocalPlayer) RevealAroundUnit(game, unit);
    });
}

}  // namespace play
