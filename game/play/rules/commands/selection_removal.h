// Taking the selected buildings and units out of the world, for a sale and for the Delete key.
#pragma once

#include "game/play/world/world.h"

namespace play {

// Deletes every building and unit with Selection 2. Each is forgotten by the units that aimed at it, the
// walls rejoin and the passability grid is rebuilt. Walks of Buildings and Units that are under way stay
// valid: one that stands on a deleted record goes on with the record that followed it, as after its own
// delete, and one that stands on a record that remains stays there.
void DeleteSelection(World& world);

}  // namespace play
