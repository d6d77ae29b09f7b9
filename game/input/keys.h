// The scan codes of the keys the game tests by name (set-1 codes, the extended keys at 128 and up).
#pragma once

#include <cstdint>

namespace game {

inline constexpr int32_t kEscape = 1;
inline constexpr int32_t kDigit1 = 2;  // the digit row's 1 to 9 are 2 to 10
inline constexpr int32_t kBackspace = 14;
inline constexpr int32_t kW = 17;
inline constexpr int32_t kGermanZ = 21;  // labelled Z on a German keyboard
inline constexpr int32_t kReturn = 28;
inline constexpr int32_t kLeftCtrl = 29;
inline constexpr int32_t kD = 32;
inline constexpr int32_t kH = 35;
inline constexpr int32_t kLeftShift = 42;
inline constexpr int32_t kC = 46;
inline constexpr int32_t kRightShift = 54;
inline constexpr int32_t kLeftAlt = 56;
inline constexpr int32_t kF1 = 59;
inline constexpr int32_t kF2 = 60;
inline constexpr int32_t kF3 = 61;
inline constexpr int32_t kF4 = 62;
inline constexpr int32_t kF9 = 67;
inline constexpr int32_t kF12 = 88;
inline constexpr int32_t kHome = 199;
inline constexpr int32_t kUp = 200;
inline constexpr int32_t kPageUp = 201;
inline constexpr int32_t kLeft = 203;
inline constexpr int32_t kRight = 205;
inline constexpr int32_t kEnd = 207;
inline constexpr int32_t kDown = 208;
inline constexpr int32_t kPageDown = 209;
inline constexpr int32_t kDelete = 211;

}  // namespace game
