// What a freshly loaded world draws and shows of its ground: the floor plates, the radar pictures, a fresh
// set of sand storms, the passability grid and the shadows of the hour.
#pragma once

#include <cstdint>

#include "game/session/session.h"

namespace play {

// Runs once per loaded world, behind the loading screen: after the map's ground and fog are read, and as the
// last step of loading a save game.
void BuildTerrainLayer(game::Session& game);

}  // namespace play
