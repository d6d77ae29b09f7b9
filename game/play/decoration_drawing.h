// The decorations of the ground and their shadows: each is centred on its cell's top-left corner.
#pragma once

#include <cstdint>

#include "game/game.h"

namespace play {

// The palm and the cacti (4901 to 4914; the bones have none): sprite + 50 at the given alpha, where the
// local player sees the decoration now.
void DrawDecorationShadows(game::Game& game, int32_t alpha);
// Every decoration, opaque and unrotated, where the local player has explored it.
void DrawDecorations(game::Game& game);

}  // namespace play
