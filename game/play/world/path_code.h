// The cell encoding of paths: a cell is the two characters with codes x + 35 and y + 35.
#pragma once

#include <cstdint>
#include <string>

namespace play {

inline void AppendCell(std::string& path, int32_t x, int32_t y) {
    path.push_back(static_cast<char>(x + 35));
    path.push_back(static_cast<char>(y + 35));
}

inline int32_t CellCode(char c) {
    return static_cast<unsigned char>(c);
}

// The centre of the encoded cell.
inline float WaypointFromCode(char c) {
    return static_cast<float>(CellCode(c) - 34.5);
}

}  // namespace play
