// The effects a unit leaves on its walk through the frame: fire, sound and blood or debris while it dies,
// track prints where it drove or turned, and smoke and fire while a vehicle is badly damaged.
#pragma once

#include <cstdint>

#include "game/session/session.h"

namespace play {

// LifeState above 0: a vehicle throws Round((Width / 64)^2 x 20) fire particles; once per death (LifeState
// 3) the explosion or scream plays, with Effekt_Sound 1; with Effekt_Blut 1, three debris (vehicle) or
// blood (infantry) effects.
void EmitDyingEffects(game::Session& game, const UnitRecord& unit);

// Due when the unit moved more than 0.4 cells from the last print or turned more than 30 degrees from its
// heading. Without network (netRole 0) a due print is laid. In a network game the local player's units lay it
// and say so in TrackLaid; the others, whose state comes from the peers, repeat a print their TrackLaid tells
// of and leave their track fields alone. Towers lay none.
void LeaveTracks(game::Session& game, UnitRecord& unit, int32_t netRole);

// A vehicle below half its hit points smokes now and then; below a third and a fifth it also burns.
void EmitDamageSmoke(game::Session& game, const UnitRecord& unit);

}  // namespace play
