// Phase 10 of the frame body: the one walk over the units after the ground layer and the fog update.
#pragma once

#include "game/session/session.h"

namespace play {

// For each unit in list order: counted in its owner's ObjectCount and, as a finished guard tower, charged 1
// Energy, whatever its LifeState. Units in play or dying then suffer the storms, are drawn, and leave the
// effects of dying, their tracks (Effekt_Spuren 1) and a damaged vehicle's smoke and fire (Effekt_Rauch 1).
void RunUnitWalk(game::Session& game);

}  // namespace play
