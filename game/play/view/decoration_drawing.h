// The decorations of the ground and their shadows: each is centred on its cell's top-left corner.
#pragma once

#include <cstdint>

#include "game/session/session.h"

namespace play {

// The palm and the cacti (4901 to 4914; the bones have none): sprite + 50 at the given alpha, where the
// local player sees the decoration now.
void DrawDecorationShadows(game::Session& game, int32_t alpha);
// Every decoration, opaque and unrotated, where the local player has explored it.
void DrawDecorations(game::Session& game);

}  // namespace play
