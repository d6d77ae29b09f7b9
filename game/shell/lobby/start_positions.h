// The start-position file "KARTEN\" + map name + ".kam": lines in the columns of a map's object lines, of
// which the start points ("  900" in characters 1 to 5) give their player (16 to 20) the start cell x (6 to
// 10) and y (11 to 15). A missing file reads as empty and is created empty.
#pragma once

#include <string_view>

#include "game/play/world/world.h"

namespace shell {

void ReadStartPositions(play::World& world, std::string_view mapName);

}  // namespace shell
