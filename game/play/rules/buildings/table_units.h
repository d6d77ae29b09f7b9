// Units made in play from the definition tables: a factory's product and a finished guard tower.
#pragma once

#include "game/common/definition_tables.h"
#include "game/play/world/world.h"

namespace play {

// Completes unit with the values of its type's row and its weapon's row (class, hit points, turn rate, top
// speed, weapon and the weapon's values), with no order of the player's, no track print yet and no group,
// gives it a new object number and adds it at the end of Units.
// Returns the unit added, or nullptr when either row is missing: then nothing is added.
UnitRecord* AddTableUnit(World& world, const game::Tables& tables, UnitRecord unit);

}  // namespace play
