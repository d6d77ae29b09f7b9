// A private X server for end-to-end runs of the window programs with real windows: Xvfb on a free display,
// real pointer and key events through the X test extension (xdotool), screenshots of the whole screen, and
// programs run in the background on that display. Every wait has a limit; nothing sleeps for long.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/image.h"

namespace x_test {

using Seconds = std::chrono::seconds;
constexpr Seconds kDefaultLimit{30};
constexpr std::chrono::milliseconds kSettle{300};

class XDisplay {
  public:
    // Starts Xvfb (1280 x 1024, 24 bits); a test failure when it does not come up within the limit.
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool Ok() const { return !display_.empty(); }
    // ":N"
    const std::string& Name() const { return display_; }

    // Runs xdotool on this display; its output, nothing when it failed or outlasted the limit.
    std::optional<std::string> XDoTool(const std::vector<std::string>& args,
                                       Seconds limit = kDefaultLimit) const;
    // The id of the first shown window whose title matches the pattern (a regular expression) once there is
    // one; nothing when none came within the limit.
    std::optional<std::string> WaitForWindow(const std::string& titlePattern,
                                             Seconds limit = kDefaultLimit) const;
    // Gives a shown window the keyboard: a window just shown may not take it at once.
    bool Focus(const std::string& window, Seconds limit = kDefaultLimit) const;
    // Whether no shown window's title matches the pattern any more, within the limit.
    bool WaitUntilGone(const std::string& titlePattern, Seconds limit = kDefaultLimit) const;
    // Real pointer events, in screen pixels.
    bool MoveTo(int x, int y) const;
    bool Click(int x, int y, int button = 1) const;
    bool Drag(int fromX, int fromY, int toX, int toY, int button) const;

    rt::Image Screenshot() const;
    // Screenshots until one passes the test and the screen then stays as it is for kSettle (a program may
    // show a state on its way to the one tested); that one, or nothing when the limit passed first.
    std::optional<rt::Image> WaitForScreen(const std::function<bool(const rt::Image&)>& test,
                                           Seconds limit = kDefaultLimit) const;

    // Starts a program on this display with the test's environment (without its ZORVAK_ and SDL_ hooks and
    // display settings) and the given "NAME=VALUE"s; its output goes to outputFile.
    pid_t Start(const std::string& program, const std::vector<std::string>& environment,
                const std::string& outputFile) const;

  private:
    pid_t server_ = -1;
    std::string display_;
};

// Waits for a program to end: its exit code (128 + the signal), or -1 when it was killed at the limit.
int WaitForExit(pid_t pid, Seconds limit = kDefaultLimit);

// A part of a picture, as the pixels to compare.
std::vector<uint32_t> Region(const rt::Image& image, int x, int y, int w, int h);

}  // namespace x_test
