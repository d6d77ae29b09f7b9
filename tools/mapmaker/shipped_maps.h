// The nine maps that ship: four skirmish maps and five missions.
#pragma once

#include <string>
#include <vector>

#include "mapfile/map_file.h"

namespace mapmaker {

struct ShippedMap {
    std::string Path;  // below the data folder, as the game names it ("KARTEN\Sofortkampf\...")
    mapfile::MapFile Map;
};

std::vector<ShippedMap> ShippedMaps();

}  // namespace mapmaker
