// The checks that "Speichern" runs before a map is saved.
#pragma once

#include <string>

#include "mapfile/map_file.h"

namespace mapfile {

// The report: one line per fault found, each followed by LF, in code order (001, 002, 003, 011, 012,
// 013); empty when the map may be saved. gameTypeChosen: "Sofortkampf" or "Mission" is selected.
std::string CheckMap(const MapFile& map, bool gameTypeChosen);

}  // namespace mapfile
