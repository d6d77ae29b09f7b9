// The ground decorations that a map load scatters: palms, cacti and bones.
#pragma once

#include "game/play/world/world.h"

namespace play {

// Round(MapWidth x MapHeight / 25) candidates at random cells 2 .. MapWidth - 2 and 2 .. MapHeight - 2 with
// random angles; each stays only on its ground: the palm on Sand, the cacti on Wueste and the bones on Sand
// or Wueste, and cacti and bones lie at 270 degrees.
void ScatterDecorations(World& world);

}  // namespace play
