#include "tests/x11/x_server.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <thread>

extern char** environ;

namespace x11_e2e {
namespace {

using Clock = std::chrono::steady_clock;
constexpr Millis kPollStep{20};
constexpr Millis kServerStart{15000};

int MillisLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<Millis>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Ends a child of ours: asked first, then forced.
void Stop(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    const auto deadline = Clock::now() + Millis(5000);
    while (::waitpid(pid, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(kPollStep);
    }
}

void QuietOutput() {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 1);
    ::dup2(null, 2);
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

std::string RegexOf(std::string_view text) {
    std::string out = "^";
    for (char c : text) {
        if (std::string_view(".[]()*+?^$\\|{}").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out + "$";
}

// A channel's value in 0..255 under its mask.
uint8_t Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long max = mask >> shift;
    return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

bool Eventually(const std::function<bool()>& done, Millis limit) {
    const auto deadline = Clock::now() + limit;
    for (;;) {
        if (done()) return true;
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPollStep);
    }
}

rt::Image Crop(const rt::Image& picture, Area area) {
    rt::Image out(area.w, area.h);
    for (int y = 0; y < area.h; ++y)
        for (int x = 0; x < area.w; ++x) {
            const int px = area.x + x, py = area.y + y;
            if (px >= 0 && py >= 0 && px < picture.width && py < picture.height)
                out.At(x, y) = picture.At(px, py);
        }
    return out;
}

XServer::XServer(int width, int height) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(fds[0]);
        QuietOutput();
        std::vector<std::string> args = {
            "Xvfb",      "-displayfd", std::to_string(fds[1]),
            "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
            "-nolisten", "tcp",        "-noreset"};
        ::execvp("Xvfb", Pointers(args).data());
        ::_exit(127);
    }
    ::close(fds[1]);
    // The server writes its display number once it takes clients.
    std::string number;
    const auto deadline = Clock::now() + kServerStart;
    pollfd p{fds[0], POLLIN, 0};
    while (pid_ > 0 && number.find('\n') == std::string::npos && ::poll(&p, 1, MillisLeft(deadline)) > 0) {
        char buffer[16];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        number.append(buffer, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        Stop(pid_);
        pid_ = -1;
        return;
    }
    name_ = ":" + number.substr(0, number.find('\n'));
}

XServer::~XServer() {
    Stop(pid_);
}

std::optional<std::string> XServer::Tool(const std::vector<std::string>& argv, Millis limit) const {
    if (!Running() || argv.empty()) return std::nullopt;
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        QuietOutput();
        ::dup2(fds[1], 1);
        ::setenv("DISPLAY", name_.c_str(), 1);
        std::vector<std::string> args = argv;
        ::execvp(args[0].c_str(), Pointers(args).data());
        ::_exit(127);
    }
    ::close(fds[1]);
    std::string out;
    const auto deadline = Clock::now() + limit;
    pollfd p{fds[0], POLLIN, 0};
    bool ended = false;
    while (::poll(&p, 1, MillisLeft(deadline)) > 0) {
        char buffer[4096];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) {
            ended = true;
            break;
        }
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return std::nullopt;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}

bool XServer::Do(const std::vector<std::string>& args) const {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return Tool(argv).has_value();
}

std::optional<std::string> XServer::WaitWindow(const std::string& name, Millis limit) const {
    std::optional<std::string> found =
        Tool({"xdotool", "search", "--sync", "--onlyvisible", "--name", RegexOf(name)}, limit);
    if (!found || found->empty()) return std::nullopt;
    return found->substr(0, found->find('\n'));
}

std::optional<Area> XServer::Geometry(const std::string& window) const {
    std::optional<std::string> out = Tool({"xdotool", "getwindowgeometry", "--shell", window});
    if (!out) return std::nullopt;
    Area a;
    int seen = 0;
    for (size_t at = 0; at < out->size();) {
        const size_t end = std::min(out->find('\n', at), out->size());
        const std::string line = out->substr(at, end - at);
        at = end + 1;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const int value = std::atoi(line.c_str() + eq + 1);
        int* field = key == "X"        ? &a.x
                     : key == "Y"      ? &a.y
                     : key == "WIDTH"  ? &a.w
                     : key == "HEIGHT" ? &a.h
                                       : nullptr;
        if (field) {
            *field = value;
            ++seen;
        }
    }
    return seen == 4 ? std::optional<Area>(a) : std::nullopt;
}

bool XServer::ClickAt(int x, int y) const {
    // No --sync: it would wait for a motion that never comes when the pointer is there already.
    return Do({"mousemove", std::to_string(x), std::to_string(y), "mousedown", "1", "mouseup", "1"});
}

rt::Image XServer::Shot() const {
    Display* d = Running() ? XOpenDisplay(name_.c_str()) : nullptr;
    if (!d) return {};
    const Window root = DefaultRootWindow(d);
    XWindowAttributes attributes{};
    XGetWindowAttributes(d, root, &attributes);
    rt::Image shot;
    if (XImage* image = XGetImage(d, root, 0, 0, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap)) {
        shot = rt::Image(attributes.width, attributes.height);
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                shot.At(x, y) = rt::Argb(Channel(p, image->red_mask), Channel(p, image->green_mask),
                                         Channel(p, image->blue_mask));
            }
        XDestroyImage(image);
    }
    XCloseDisplay(d);
    return shot;
}

std::optional<rt::Image> XServer::ChangedArea(const rt::Image& before, Area area, Millis limit) const {
    const rt::Image old = Crop(before, area);
    rt::Image last;
    std::optional<rt::Image> settled;
    Eventually(
        [&] {
            rt::Image now = Crop(Shot(), area);
            if (now.pixels != old.pixels && now.pixels == last.pixels) settled = now;
            last = std::move(now);
            return settled.has_value();
        },
        limit);
    return settled;
}

Program::Program(const std::string& path, const std::vector<std::string>& environment) {
    // A variable given here replaces the caller's (DISPLAY above all: never the caller's own screen).
    auto given = [&](std::string_view entry) {
        for (const std::string& g : environment)
            if (entry.substr(0, entry.find('=') + 1) == std::string_view(g).substr(0, g.find('=') + 1))
                return true;
        return false;
    };
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string_view entry = *e;
        if (!entry.starts_with("ZORVAK_") && !entry.starts_with("SDL_") && !entry.starts_with("QT_QPA_") &&
            !given(entry))
            env.emplace_back(entry);
    }
    env.insert(env.end(), environment.begin(), environment.end());
    pid_ = ::fork();
    if (pid_ == 0) {
        QuietOutput();
        std::vector<std::string> args = {path};
        ::execve(path.c_str(), Pointers(args).data(), Pointers(env).data());
        ::_exit(127);
    }
}

Program::~Program() {
    if (pid_ > 0 && !code_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

std::optional<int> Program::Wait(Millis limit) {
    if (code_ || pid_ <= 0) return code_;
    Eventually(
        [&] {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
            code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        },
        limit);
    return code_;
}

std::vector<std::string> TraceLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace x11_e2e
