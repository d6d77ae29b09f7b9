// The launcher program: its seven windows and its frame loop.
#pragma once

#include <cstdint>

class QImage;

namespace launcher {

// The windows: the upper door owns the lower door and the five buttons (20 + i).
inline constexpr int32_t kUpperWindow = 11;
inline constexpr int32_t kLowerWindow = 12;
inline constexpr int32_t kButtonWindows = 20;

// The seven windows with their parts of the picture, regions and owner; the buttons out of sight.
void OpenLauncherWindows(const QImage& picture);

// Opens the windows with the picture and runs the frame loop until a chosen button has been acted on;
// then the program ends.
[[noreturn]] void RunLauncher(const QImage& picture);

}  // namespace launcher
