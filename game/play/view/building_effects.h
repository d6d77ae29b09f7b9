// The effects a building leaves on its walk through the frame: fire, sound and debris while it dies, an
// incinerator's chimney smoke, and smoke and fire while it is badly damaged.
#pragma once

#include "game/session/session.h"

namespace play {

// LifeState above 0: Round((Width / 64)^2 x 10) fire particles; once per death (LifeState 3) the explosion,
// with Effekt_Sound 1; with Effekt_Blut 1, (Width div 64) x 3 debris.
void EmitBuildingDyingEffects(game::Session& game, const BuildingRecord& building);

// A complete incinerator with smoke left: one frame in two it uses up one unit of it for four puffs, one at
// each chimney, per started step of game speed.
void EmitChimneySmoke(game::Session& game, BuildingRecord& building);

// Below half its hit points a building smokes now and then; below a third, a quarter and a sixth it burns
// ever more.
void EmitBuildingDamageSmoke(game::Session& game, const BuildingRecord& building);

}  // namespace play
