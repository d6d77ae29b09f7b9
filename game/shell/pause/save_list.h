// The save games that the save and load screens list: the files "SAVE\*.sav", sorted by name. A list line
// shows a file's name without its last four characters. A file whose name could not be saved or loaded
// again (a backslash or a control character in it) is not listed, so a picked line never names a path.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

void ListSaveGames(std::vector<std::string>& files);
// The name on list line 1 to 5 when the list skips offset files; empty where no file is left.
std::string_view SaveListLine(std::span<const std::string> files, int32_t offset, int32_t line);
// Whether a listed file is saveName + ".sav", compared character for character.
bool SaveListHolds(std::span<const std::string> files, std::string_view saveName);

}  // namespace shell
