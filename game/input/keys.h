// The scan codes of the keys the game tests by name (set-1 codes, the extended keys at 128 and up).
#pragma once

#include <cstdint>

namespace game {

inline constexpr int32_t kEscape = 1;
inline constexpr int32_t kBackspace = 14;
inline constexpr int32_t kReturn = 28;
inline constexpr int32_t kLeftShift = 42;
inline constexpr int32_t kRightShift = 54;
inline constexpr int32_t kF12 = 88;
inline constexpr int32_t kHome = 199;
inline constexpr int32_t kPageUp = 201;
inline constexpr int32_t kLeft = 203;
inline constexpr int32_t kRight = 205;
inline constexpr int32_t kEnd = 207;
inline constexpr int32_t kPageDown = 209;
inline constexpr int32_t kDelete = 211;

}  // namespace game
