// The two walks over the effects that are not ground marks: the one that moves, fades, draws and deletes
// them by their kind, and the glow that shows the fire particles as added light.
#pragma once

#include "game/session/session.h"

namespace play {

// One walk of Effects: each effect moves and fades by its kind whether or not it is on screen; smoke, dust
// and impacts with alpha above 0 are then drawn where near and seen, and an effect whose end has come is
// deleted after its last draw. Ground marks are left to the ground pass, fire to the glow.
void UpdateAndDrawEffects(game::Session& game);

// Under source alpha and destination alpha, every fire particle where near and seen, turned by the product
// of its coordinates.
void DrawFireGlow(game::Session& game);

}  // namespace play
