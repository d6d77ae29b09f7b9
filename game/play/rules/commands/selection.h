// What the player's commands act on: the selected objects, and how a sale tells a wall piece.
#pragma once

#include <cstdint>

#include "game/play/world/records.h"

namespace play {

inline constexpr int32_t kSelectedMark = 2;  // Selection of a selected object; 1 only marks it
inline constexpr int32_t kFirstNonWallType = 1050;

inline bool IsSelected(const BuildingRecord& b) {
    return b.Selection == kSelectedMark;
}
inline bool IsSelected(const UnitRecord& u) {
    return u.Selection == static_cast<float>(kSelectedMark);
}

// Every building type below the towers is a wall piece, whatever its neighbour mask.
constexpr bool IsWallPieceType(int32_t type) {
    return type < kFirstNonWallType;
}

}  // namespace play
