// The second pass over a map: its units and buildings, with their values from the definition tables.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/session/session.h"
#include "mapfile/map_file.h"

namespace play {

// The loading bar of the object block: for each line read from "{Objekte}" on, up to and including
// "{Aufgaben}", the share in percent of the file after "{Objekte}" that lies before that line.
std::vector<int32_t> ObjectBlockProgress(std::string_view fileBytes);

// Adds a unit or a building for each object line, in file order, showing the loading bar of progress before
// each line. NextObjectId rises by 10 with every line, so the n-th line's object is 100000 + 10 n whether or
// not the line makes one. A line makes nothing when it is a start point, holds no id that the tables know,
// names an owner outside 1 to 6 or lies off the map. Buildings are complete; a delay of h hours gives
// LifeState -h.
void ReadMapObjects(game::Session& game, const mapfile::MapFile& map, const std::vector<int32_t>& progress);

}  // namespace play
