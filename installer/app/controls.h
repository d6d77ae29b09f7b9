// The wizard's controls by their fixed ids.
#pragma once

#include <cstdint>

namespace installer::ids {

inline constexpr int32_t kPicture = 10;
inline constexpr int32_t kFrame = 11;
inline constexpr int32_t kBack = 101;
inline constexpr int32_t kNext = 102;
// The page controls from kText to kProgress must keep consecutive ids: EnterPage hides them by
// counting from the first to the last.
inline constexpr int32_t kText = 201;
inline constexpr int32_t kConfirm = 202;
inline constexpr int32_t kFolderField = 203;
inline constexpr int32_t kBrowse = 204;
inline constexpr int32_t kStatus = 205;
inline constexpr int32_t kProgress = 206;

}  // namespace installer::ids
