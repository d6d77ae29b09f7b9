#include "tests/x11/x_server.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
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
constexpr Millis kStopLimit{5000};
// Where Xvfb writes its display number, in its own descriptors.
constexpr int kDisplayFd = 3;
// Milliseconds between typed keys.
constexpr const char* kTypeDelay = "5";

int MillisLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<Millis>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Ends a child of ours: asked first, then forced.
void Stop(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    if (!Eventually([&] { return ::waitpid(pid, nullptr, WNOHANG) != 0; }, kStopLimit)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// The caller's environment with the given "NAME=VALUE"s in place of its own, and without the project's hooks
// and Qt's platform choice when `withoutHooks`.
std::vector<std::string> Environment(const std::vector<std::string>& given, bool withoutHooks) {
    const auto isGiven = [&](std::string_view entry) {
        for (const std::string& g : given)
            if (entry.substr(0, entry.find('=') + 1) == std::string_view(g).substr(0, g.find('=') + 1))
                return true;
        return false;
    };
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string_view entry = *e;
        const bool hook =
            entry.starts_with("ZORVAK_") || entry.starts_with("SDL_") || entry.starts_with("QT_QPA_");
        if (!isGiven(entry) && !(withoutHooks && hook)) env.emplace_back(entry);
    }
    env.insert(env.end(), given.begin(), given.end());
    return env;
}

// Starts a program (looked for on PATH when it names no folder) with that environment and its descriptors
// set up by `redirect`; its id, or -1. Nothing runs between fork and exec that could wait on a lock.
pid_t Spawn(std::vector<std::string> argv, std::vector<std::string> env,
            const std::function<void(posix_spawn_file_actions_t*)>& redirect) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    redirect(&actions);
    pid_t pid = -1;
    if (argv.empty() || ::posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, Pointers(argv).data(),
                                       Pointers(env).data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

struct PipeText {
    std::string text;
    bool ended = false;  // the writer closed its end
};

// What a child writes to a pipe of ours (which this closes) until its end is closed, `enough` holds of it or
// the limit has passed.
PipeText ReadPipe(int fd, Millis limit, const std::function<bool(const std::string&)>& enough) {
    PipeText out;
    const auto deadline = Clock::now() + limit;
    pollfd p{fd, POLLIN, 0};
    while (!enough(out.text) && ::poll(&p, 1, MillisLeft(deadline)) > 0) {
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            out.ended = true;
            break;
        }
        out.text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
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
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    // "-noreset": a server that resets when its last client leaves puts the pointer back in the middle.
    pid_ =
        Spawn({"Xvfb", "-displayfd", std::to_string(kDisplayFd), "-screen", "0",
               std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp", "-noreset"},
              Environment({}, false), [&](posix_spawn_file_actions_t* a) {
                  posix_spawn_file_actions_adddup2(a, fds[1], kDisplayFd);
                  posix_spawn_file_actions_addopen(a, 1, "/dev/null", O_WRONLY, 0);
                  posix_spawn_file_actions_adddup2(a, 1, 2);
              });
    ::close(fds[1]);
    // The server writes its display number once it takes clients.
    const auto line = [](const std::string& text) { return text.find('\n') != std::string::npos; };
    const std::string number = ReadPipe(fds[0], kLimit, line).text;
    if (pid_ <= 0 || !line(number)) {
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
    if (!Running()) return std::nullopt;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t pid =
        Spawn(argv, Environment({"DISPLAY=" + name_}, false), [&](posix_spawn_file_actions_t* a) {
            posix_spawn_file_actions_adddup2(a, fds[1], 1);
            posix_spawn_file_actions_addopen(a, 2, "/dev/null", O_WRONLY, 0);
        });
    ::close(fds[1]);
    if (pid <= 0) {
        ::close(fds[0]);
        return std::nullopt;
    }
    PipeText out = ReadPipe(fds[0], limit, [](const std::string&) { return false; });
    if (!out.ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return std::nullopt;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return std::move(out.text);
}

bool XServer::Do(const std::vector<std::string>& args) const {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return Tool(argv).has_value();
}

std::optional<std::string> XServer::WaitWindow(const std::string& title, Millis limit) const {
    // "--sync" waits without end; the limit ends it.
    std::optional<std::string> found =
        Tool({"xdotool", "search", "--sync", "--onlyvisible", "--name", RegexOf(title)}, limit);
    if (!found || found->empty()) return std::nullopt;
    return found->substr(0, found->find('\n'));
}

bool XServer::WaitWindowGone(const std::string& title, Millis limit) const {
    // A search that finds nothing fails.
    return Eventually(
        [&] {
            return !Tool({"xdotool", "search", "--onlyvisible", "--name", RegexOf(title)});
        },
        limit);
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

bool XServer::Focus(const std::string& window, Millis limit) const {
    return Eventually(
        [&] {
            return Tool({"xdotool", "windowfocus", "--sync", window}, limit).has_value();
        },
        limit);
}

// No --sync on pointer moves: it would wait for a motion that never comes when the pointer is there already.
// None is needed: the server takes one client's requests in order and xdotool ends only once its requests
// are through, so a move is in place before the next event.
bool XServer::MoveTo(int x, int y) const {
    return Do({"mousemove", std::to_string(x), std::to_string(y)});
}

bool XServer::Click(int x, int y, int button) const {
    return Do({"mousemove", std::to_string(x), std::to_string(y), "click", std::to_string(button)});
}

bool XServer::ClickOfNoLength(int x, int y) const {
    return Do({"mousemove", std::to_string(x), std::to_string(y), "mousedown", "1", "mouseup", "1"});
}

bool XServer::Drag(int fromX, int fromY, int toX, int toY, int button) const {
    const std::string b = std::to_string(button);
    return Do({"mousemove", std::to_string(fromX), std::to_string(fromY), "mousedown", b, "mousemove",
               std::to_string(toX), std::to_string(toY), "mouseup", b});
}

bool XServer::Keys(const std::vector<std::string>& keys) const {
    std::vector<std::string> args = {"key"};
    args.insert(args.end(), keys.begin(), keys.end());
    return Do(args);
}

bool XServer::Type(const std::string& text) const {
    return Do({"type", "--delay", kTypeDelay, text});
}

rt::Image XServer::Screenshot() const {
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

std::optional<rt::Image> XServer::WaitForScreen(const std::function<bool(const rt::Image&)>& test,
                                                Millis limit) const {
    std::optional<rt::Image> candidate;
    Clock::time_point since;
    const bool settled = Eventually(
        [&] {
            rt::Image shot = Screenshot();
            if (shot.Empty() || !test(shot)) {
                candidate.reset();
                return false;
            }
            if (!candidate || candidate->pixels != shot.pixels) {
                candidate = std::move(shot);
                since = Clock::now();
                return false;
            }
            return Clock::now() - since >= kSettle;
        },
        limit);
    return settled ? candidate : std::nullopt;
}

std::optional<rt::Image> XServer::ChangedArea(const rt::Image& before, Area area, Millis limit) const {
    const rt::Image old = Crop(before, area);
    return WaitForScreen([&](const rt::Image& shot) { return Crop(shot, area).pixels != old.pixels; }, limit);
}

Program::Program(const XServer& server, const std::string& path, const std::vector<std::string>& environment,
                 const std::string& outputFile) {
    // Never the caller's own screen.
    std::vector<std::string> given = {"DISPLAY=" + server.Name()};
    given.insert(given.end(), environment.begin(), environment.end());
    const std::string output = outputFile.empty() ? "/dev/null" : outputFile;
    pid_ = Spawn({path}, Environment(given, true), [&](posix_spawn_file_actions_t* a) {
        posix_spawn_file_actions_addopen(a, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(a, 1, 2);
    });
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
