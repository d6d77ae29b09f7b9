// Window programs on a real X server in tests: an Xvfb of its own on a free display, programs started on
// it, real pointer and key events through the X test extension (xdotool), windows waited for with a time
// limit, and screenshots of the root window. Nothing waits longer than it must: every wait polls until its
// condition holds.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/image.h"

namespace x11_e2e {

using Millis = std::chrono::milliseconds;
inline constexpr Millis kLimit{30000};
// How long the screen must stay as it is before a wait for it ends: a program may show a state on its way
// to the one a test waits for.
inline constexpr Millis kSettle{300};

struct Area {
    int x = 0, y = 0, w = 0, h = 0;
};

// Polls `done` until it holds or the limit has passed; whether it held.
bool Eventually(const std::function<bool()>& done, Millis limit = kLimit);

// The pixels of an area of a picture, outside parts black.
rt::Image Crop(const rt::Image& picture, Area area);

class XServer {
  public:
    XServer(int width = 1024, int height = 768);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool Running() const { return !name_.empty(); }
    // ":N", as DISPLAY takes it.
    const std::string& Name() const { return name_; }

    // xdotool with these arguments; whether it succeeded.
    bool Do(const std::vector<std::string>& args) const;

    // The first shown window whose title is `title` (in any letter case: xdotool's search ignores it), once
    // there is one.
    std::optional<std::string> WaitWindow(const std::string& title, Millis limit = kLimit) const;
    // Whether no shown window has that title any more, within the limit.
    bool WaitWindowGone(const std::string& title, Millis limit = kLimit) const;
    // A window's place on the screen.
    std::optional<Area> Geometry(const std::string& window) const;
    // Gives a shown window the keyboard: a window just shown may not take it at once.
    bool Focus(const std::string& window, Millis limit = kLimit) const;

    // Real pointer events, in screen pixels.
    bool MoveTo(int x, int y) const;
    // A press and a release a moment later, as a hand clicks.
    bool Click(int x, int y, int button = 1) const;
    // A left click of no length: the press and the release in one go.
    bool ClickOfNoLength(int x, int y) const;
    bool Drag(int fromX, int fromY, int toX, int toY, int button) const;

    // Real key events to the window that has the keyboard: key names ("Return", "ctrl+a"), or text typed.
    bool Keys(const std::vector<std::string>& keys) const;
    bool Type(const std::string& text) const;

    rt::Image Screenshot() const;
    // Screenshots until one passes the test and the screen then stays as it is for kSettle; that one.
    std::optional<rt::Image> WaitForScreen(const std::function<bool(const rt::Image&)>& test,
                                           Millis limit = kLimit) const;
    // The same for a screen whose area differs from that of `before`.
    std::optional<rt::Image> ChangedArea(const rt::Image& before, Area area, Millis limit = kLimit) const;

  private:
    // Runs an X tool on this display; its standard output, or nothing when it failed or outlasted the limit.
    std::optional<std::string> Tool(const std::vector<std::string>& argv, Millis limit = kLimit) const;

    pid_t pid_ = -1;
    std::string name_;
};

// A program started on a server with the caller's environment (without the project's hooks, Qt's platform
// choice and the caller's display) and the given "NAME=VALUE"s, its output to a file or nowhere; killed if
// it still runs when the object goes.
class Program {
  public:
    Program(const XServer& server, const std::string& path, const std::vector<std::string>& environment,
            const std::string& outputFile = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Its exit code (128 + the signal when one ended it) once it has ended, or nothing when it still runs
    // after the limit.
    std::optional<int> Wait(Millis limit = kLimit);

  private:
    pid_t pid_ = -1;
    std::optional<int> code_;
};

// The lines of a trace file as they stand.
std::vector<std::string> TraceLines(const std::string& path);

}  // namespace x11_e2e
