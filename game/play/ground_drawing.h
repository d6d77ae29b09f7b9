// Phase 9 of the frame body: the screenshot key, the flip that shows the finished last frame, and the ground
// layer of the map view in a new 3D batch; then the players' per-frame counters and the fog update.
#pragma once

#include "game/game.h"

namespace play {

// In this order: F12 released saves a screenshot; EffectTileScale; flip, clear to black, open the batch;
// terrain tiles where explored; ground effects faded by GameSpeed x 0.04 and drawn where seen; building and
// decoration shadows; decorations; Energy and ObjectCount of players 1 to 6 set to 0; on fog phase 0 the
// fog update. The batch stays open for the units, buildings, shots and effects that follow.
void DrawGround(game::Game& game);

// The floor plates of explored cells, in list order, so later transition tiles cover earlier ones.
void DrawTerrainTiles(game::Game& game);
// Debris (19), blood (20), track prints and repair hearts (41 to 2999) lose GameSpeed x 0.04 alpha, are
// drawn where seen, and are deleted once their alpha is below 1. Every other effect is left alone.
void FadeAndDrawGroundEffects(game::Game& game);

}  // namespace play
