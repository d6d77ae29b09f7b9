// The ground layer of the map view: terrain tiles, ground effects, shadows and decorations.
#pragma once

#include "game/session/session.h"

namespace play {

// In this order: EffectTileScale; a new 3D batch; terrain tiles where explored; ground effects faded by
// GameSpeed x 0.04 and drawn where seen; building and decoration shadows; decorations. The batch stays open
// for the units, buildings, shots and effects that follow.
void DrawGround(game::Session& game);

// The floor plates of explored cells, in list order, so later transition tiles cover earlier ones.
void DrawTerrainTiles(game::Session& game);
// Debris (19), blood (20), track prints and repair hearts (41 to 2999) lose GameSpeed x 0.04 alpha, are
// drawn where seen, and are deleted once their alpha is below 1. Every other effect is left alone.
void FadeAndDrawGroundEffects(game::Session& game);

}  // namespace play
