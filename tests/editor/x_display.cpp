#include "tests/editor/x_display.h"

// Before Xlib, whose macros clash with its names.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string_view>
#include <thread>

extern char** environ;

namespace x_test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPoll = std::chrono::milliseconds(20);
constexpr const char* kScreen = "1280x1024x24";

std::vector<std::string> TestEnvironment(const std::string& display, const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string_view entry = *e;
        const bool own = entry.starts_with("ZORVAK_") || entry.starts_with("SDL_") ||
                         entry.starts_with("DISPLAY=") || entry.starts_with("QT_QPA_PLATFORM=");
        if (!own) env.emplace_back(entry);
    }
    env.push_back("DISPLAY=" + display);
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// posix_spawnp with argument and environment vectors; the child's output goes to outputFile (or nowhere).
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
            const std::string& outputFile) {
    std::vector<std::string> a = args, e = env;
    std::vector<char*> argv, envp;
    for (std::string& s : a) argv.push_back(s.data());
    for (std::string& s : e) envp.push_back(s.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = outputFile.empty() ? "/dev/null" : outputFile;
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int WaitForExit(pid_t pid, Seconds limit) {
    if (pid <= 0) return -1;
    const auto deadline = Clock::now() + limit;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

XDisplay::XDisplay() {
    // Xvfb picks a free display itself and writes its number to the pipe once it takes connections.
    int ready[2];
    if (::pipe(ready) != 0) {
        ADD_FAILURE() << "pipe";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {"Xvfb", "-displayfd", "3", "-screen", "0", kScreen, "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&server_, argv[0], &actions, nullptr, argv.data(), environ) != 0) server_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    std::string number;
    pollfd p{ready[0], POLLIN, 0};
    while (server_ > 0 && ::poll(&p, 1, static_cast<int>(kDefaultLimit.count() * 1000)) > 0) {
        char c;
        if (::read(ready[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    ::close(ready[0]);
    if (number.empty()) {
        ADD_FAILURE() << "Xvfb did not start";
        return;
    }
    display_ = ":" + number;
}

XDisplay::~XDisplay() {
    if (server_ <= 0) return;
    ::kill(server_, SIGTERM);
    if (WaitForExit(server_, Seconds(10)) < 0) ADD_FAILURE() << "Xvfb did not end";
}

std::optional<std::string> XDisplay::XDoTool(const std::vector<std::string>& args, Seconds limit) const {
    char pattern[] = "/tmp/zorvak-xdotool-XXXXXX";
    const int fd = ::mkstemp(pattern);
    if (fd < 0) return std::nullopt;
    ::close(fd);
    std::vector<std::string> command = {"xdotool"};
    command.insert(command.end(), args.begin(), args.end());
    const int code = WaitForExit(Spawn(command, TestEnvironment(display_, {}), pattern), limit);
    std::string output = ReadFile(pattern);
    ::unlink(pattern);
    if (code != 0) return std::nullopt;
    return output;
}

std::optional<std::string> XDisplay::WaitForWindow(const std::string& titlePattern, Seconds limit) const {
    // "--sync" waits without end; the limit ends it.
    std::optional<std::string> ids =
        XDoTool({"search", "--sync", "--onlyvisible", "--name", titlePattern}, limit);
    if (!ids || ids->empty()) return std::nullopt;
    return ids->substr(0, ids->find('\n'));
}

bool XDisplay::Focus(const std::string& window, Seconds limit) const {
    const auto deadline = Clock::now() + limit;
    while (!XDoTool({"windowfocus", "--sync", window}, limit)) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

bool XDisplay::WaitUntilGone(const std::string& titlePattern, Seconds limit) const {
    const auto deadline = Clock::now() + limit;
    // A search that finds nothing fails.
    while (XDoTool({"search", "--onlyvisible", "--name", titlePattern}, limit)) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

// The server takes one client's requests in order and xdotool ends only once its requests are through, so
// a move is in place before the next event.
bool XDisplay::MoveTo(int x, int y) const {
    return XDoTool({"mousemove", std::to_string(x), std::to_string(y)}).has_value();
}

bool XDisplay::Click(int x, int y, int button) const {
    return XDoTool({"mousemove", std::to_string(x), std::to_string(y), "click", std::to_string(button)})
        .has_value();
}

bool XDisplay::Drag(int fromX, int fromY, int toX, int toY, int button) const {
    const std::string b = std::to_string(button);
    return XDoTool({"mousemove", std::to_string(fromX), std::to_string(fromY), "mousedown", b, "mousemove",
                    std::to_string(toX), std::to_string(toY), "mouseup", b})
        .has_value();
}

rt::Image XDisplay::Screenshot() const {
    rt::Image shot;
    ::Display* d = ::XOpenDisplay(display_.c_str());
    if (!d) return shot;
    const ::Window root = DefaultRootWindow(d);
    XWindowAttributes attributes;
    ::XGetWindowAttributes(d, root, &attributes);
    if (XImage* image = ::XGetImage(d, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap)) {
        shot = rt::Image(attributes.width, attributes.height);
        for (int y = 0; y < attributes.height; ++y)
            for (int x = 0; x < attributes.width; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                shot.At(x, y) = rt::Argb(static_cast<uint8_t>((p & image->red_mask) >> 16),
                                         static_cast<uint8_t>((p & image->green_mask) >> 8),
                                         static_cast<uint8_t>(p & image->blue_mask));
            }
        XDestroyImage(image);
    }
    ::XCloseDisplay(d);
    return shot;
}

std::optional<rt::Image> XDisplay::WaitForScreen(const std::function<bool(const rt::Image&)>& test,
                                                 Seconds limit) const {
    const auto deadline = Clock::now() + limit;
    std::optional<rt::Image> candidate;
    auto since = Clock::now();
    for (;;) {
        rt::Image shot = Screenshot();
        const bool passes = !shot.Empty() && test(shot);
        if (!passes) {
            candidate.reset();
        } else if (!candidate || candidate->pixels != shot.pixels) {
            candidate = std::move(shot);
            since = Clock::now();
        } else if (Clock::now() - since >= kSettle) {
            return candidate;
        }
        if (Clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(kPoll);
    }
}

pid_t XDisplay::Start(const std::string& program, const std::vector<std::string>& environment,
                      const std::string& outputFile) const {
    return Spawn({program}, TestEnvironment(display_, environment), outputFile);
}

std::vector<uint32_t> Region(const rt::Image& image, int x, int y, int w, int h) {
    std::vector<uint32_t> pixels;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            pixels.push_back(i >= 0 && j >= 0 && i < image.width && j < image.height ? image.At(i, j) : 0);
    return pixels;
}

}  // namespace x_test
