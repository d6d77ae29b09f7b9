// Scripted user actions of the window programs (ZORVAK_INPUT), one a line:
//   click ID   menu ID   text ID TEXT   select ID INDEX   check ID 0|1   slider ID VALUE
//   mouse X Y none|left|right   close   wait N   dump
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt::win {

struct WindowAction {
    enum class Kind : uint8_t { Click, Menu, Text, Select, Check, Slider, Mouse, Close, Wait, Dump };
    Kind kind = Kind::Click;
    int32_t id = 0;
    int32_t value = 0;  // Select: index; Check: 0/1; Slider: value; Wait: polls; Mouse: x
    int32_t y = 0;      // Mouse
    bool left = false;  // Mouse buttons
    bool right = false;
    std::string text;  // Text: Windows-1252, the two characters "\n" standing for a line break
};

// Limits: bytes beyond kMaxWindowScriptBytes and actions beyond kMaxWindowActions are not read; lines longer
// than kMaxWindowScriptLine are bad lines.
inline constexpr size_t kMaxWindowScriptBytes = 4u * 1024 * 1024;
inline constexpr size_t kMaxWindowActions = 100000;
inline constexpr size_t kMaxWindowScriptLine = 4000;
inline constexpr int32_t kMaxWindowWait = 100000;
inline constexpr int32_t kMaxWindowCoordinate = 100000;

// The script is UTF-8; lines that are none of the forms above, or hold values out of range, are skipped.
std::vector<WindowAction> ParseWindowScript(std::string_view text);

}  // namespace rt::win
