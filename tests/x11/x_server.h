// Window programs on a real X server in tests: an Xvfb of its own on a free display, real pointer and key
// events through the X test extension (xdotool), windows waited for with a time limit, and screenshots of
// the root window. Nothing waits longer than it must: every wait polls until its condition holds.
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

    // Runs an X tool on this display; its standard output, or nothing when it failed or outlasted the limit.
    std::optional<std::string> Tool(const std::vector<std::string>& argv, Millis limit = kLimit) const;
    // xdotool with these arguments; whether it succeeded.
    bool Do(const std::vector<std::string>& args) const;
    // The first shown window whose name is exactly `name`, once there is one.
    std::optional<std::string> WaitWindow(const std::string& name, Millis limit = kLimit) const;
    // A window's place on the screen, from xdotool.
    std::optional<Area> Geometry(const std::string& window) const;
    // A left click of no length (press and release in one go) at a point of the screen.
    bool ClickAt(int x, int y) const;

    rt::Image Shot() const;
    // Waits until the area stops changing and differs from `before`; its last picture.
    std::optional<rt::Image> ChangedArea(const rt::Image& before, Area area, Millis limit = kLimit) const;

  private:
    pid_t pid_ = -1;
    std::string name_;
};

// A program started on the server with the caller's environment (without the project's hooks and Qt's
// platform choice) and the given "NAME=VALUE"s; killed if it still runs when the object goes.
class Program {
  public:
    Program(const std::string& path, const std::vector<std::string>& environment);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Its exit code once it has ended, or nothing when it still runs after the limit.
    std::optional<int> Wait(Millis limit = kLimit);

  private:
    pid_t pid_ = -1;
    std::optional<int> code_;
};

// The lines of a trace file as they stand.
std::vector<std::string> TraceLines(const std::string& path);

}  // namespace x11_e2e
