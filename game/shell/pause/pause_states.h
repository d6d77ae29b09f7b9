// The menu states of the pause screen and of the screens behind it: resuming, saving, loading, deleting,
// abandoning and the statistics. A screen's actions are its state times 10 plus one digit.
#pragma once

#include <cstdint>

namespace shell {

inline constexpr int32_t kResumeGame = 51;
inline constexpr int32_t kSaveScreen = 52;
inline constexpr int32_t kLoadScreen = 53;
inline constexpr int32_t kAbandonQuestion = 54;
inline constexpr int32_t kStatisticsMenu = 56;
// The load screen as the single-player menu opens it, and its delete question.
inline constexpr int32_t kLoadFromSinglePlayer = 13;
inline constexpr int32_t kDeleteFromSinglePlayer = 131;
inline constexpr int32_t kDeletedFromSinglePlayer = 1311;

// The save and load screens' actions, each its screen times 10 plus the digit.
inline constexpr int32_t kFirstListLine = 1;  // 1 to 5, the five list lines
inline constexpr int32_t kListLines = 5;
inline constexpr int32_t kScrollListUp = 6;    // "A"
inline constexpr int32_t kScrollListDown = 7;  // "V"
inline constexpr int32_t kEditName = 8;        // the text field
inline constexpr int32_t kSaveOrLoad = 9;      // the small "Speichern" or "Laden"
inline constexpr int32_t kSaveRequest = 529;
inline constexpr int32_t kSavedNotice = 5291;
inline constexpr int32_t kLoadRequest = 539;
inline constexpr int32_t kDeleteFromSave = 530;
inline constexpr int32_t kDeletedFromSave = 5301;
inline constexpr int32_t kDeleteFromLoad = 540;
inline constexpr int32_t kDeletedFromLoad = 5401;

inline constexpr int32_t kStatisticsTable = 561;
inline constexpr int32_t kDiagramScreen = 562;
inline constexpr int32_t kOpenDiagrams = 563;
inline constexpr int32_t kFirstGraphSwitch = 5621;  // to 5627

}  // namespace shell
