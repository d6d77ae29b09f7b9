/*
 * Starts child processes through posix_spawn and keeps track of those nobody waits for.
 * StartProgram and RestartSelf go through StartFile, which checks the file, traces the start and
 * calls Spawn; OpenDocument calls Spawn directly for xdg-open. A child that is waited for is
 * collected by WaitFor. The others go on a list shared under a mutex, which the next start or open
 * clears of finished ones.
 */
#include "runtime/core/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <mutex>
#include <optional>

#include "runtime/core/harness.h"
#include "runtime/core/paths.h"
#include "runtime/core/text1252.h"

extern char** environ;

namespace rt {
namespace {

// Programs started without waiting are reaped at the next start, so none stays a zombie for long.
std::mutex unwaitedMutex;
std::vector<pid_t> unwaited;

void ReapFinished() {
    std::lock_guard lock(unwaitedMutex);
    // With WNOHANG waitpid returns 0 while the child still runs. Its pid (just reaped) or -1
    // (nothing left to wait for) both mean the entry can go.
    std::erase_if(unwaited, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool IsScriptOnly(const char* entry) {
    std::string_view e = entry;
    // The "=" test keeps a name from matching a longer one: "AB" matches "AB=1" but not "ABC=1".
    for (const std::string& name : harness::ScriptOnlyVariables())
        if (e.size() > name.size() && e.starts_with(name) && e[name.size()] == '=') return true;
    return false;
}

// The entries point into environ itself and are not copies, so the list is good only while the
// environment stays unchanged. The null at the end is what posix_spawn needs to find its end.
std::vector<char*> Environment() {
    std::vector<char*> env;
    for (char** e = environ; e && *e; ++e)
        if (!IsScriptOnly(*e)) env.push_back(*e);
    env.push_back(nullptr);
    return env;
}

bool IsExecutableFile(const std::string& disk) {
    struct stat st;
    // The regular-file test is needed because access() with X_OK also succeeds for a folder that
    // may be entered.
    return ::stat(disk.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(disk.c_str(), X_OK) == 0;
}

// The child gets default signal handling, an empty signal mask and no descriptors beyond 0, 1 and 2.
std::optional<pid_t> Spawn(const std::string& file, std::vector<std::string> argv, bool hidden,
                           bool searchPath) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    // The system does not let the handling of SIGKILL and SIGSTOP be changed, so they are left out
    // of the set to reset.
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    // Without these flags the mask and the default set given above would be ignored.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    if (hidden) {
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    // File actions run in the order they were added, in the child only, so this program's own
    // descriptors stay open.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    std::vector<char*> args;
    // The pointers refer to the strings in argv, which must stay unchanged until the spawn call
    // returns.
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    std::vector<char*> env = Environment();
    pid_t pid = 0;
    // Both calls return the error number instead of setting errno. Only posix_spawnp looks a bare
    // name up in PATH.
    int err = searchPath ? ::posix_spawnp(&pid, file.c_str(), &actions, &attr, args.data(), env.data())
                         : ::posix_spawn(&pid, file.c_str(), &actions, &attr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (err != 0) return std::nullopt;
    return pid;
}

// An exit with code 3 gives 3, and an end by SIGKILL (9) gives 137. A wait interrupted by a signal
// is repeated; any other failure gives -1.
int32_t WaitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// file: what is executed; shown: the path on disk that the trace and argv[0] name.
StartResult StartFile(const std::string& file, const std::string& shown, const std::vector<std::string>& args,
                      bool wait, bool hidden) {
    ReapFinished();
    StartResult result;
    // Leaves before the trace, so a file that cannot be executed produces no trace line.
    if (!IsExecutableFile(file)) return result;
    std::vector<std::string> argv{shown};
    // The joined text serves the trace only. The program gets the separate strings in argv, so an
    // argument "a b" stays one argument.
    std::string joined;
    for (size_t i = 0; i < args.size(); ++i) {
        argv.push_back(Cp1252ToUtf8(args[i]));
        if (i > 0) joined += ' ';
        joined += argv.back();
    }
    harness::TraceUtf8({"start", shown, joined});
    std::optional<pid_t> pid = Spawn(file, std::move(argv), hidden, false);
    if (!pid) return result;
    result.started = true;
    if (wait) {
        // A pid that is waited for never enters the list; otherwise a start on another thread
        // could reap it first and its exit code would be lost.
        result.exitCode = WaitFor(*pid);
    } else {
        std::lock_guard lock(unwaitedMutex);
        unwaited.push_back(*pid);
    }
    return result;
}

std::string WithoutExe(std::string_view path) {
    std::string p(path);
    if (p.size() >= 4) {
        std::string tail = p.substr(p.size() - 4);
        // Lowers ASCII letters only, so "Setup.EXE" becomes "Setup" and bytes above 127 do not
        // depend on the locale.
        std::transform(tail.begin(), tail.end(), tail.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
        if (tail == ".exe") p.resize(p.size() - 4);
    }
    return p;
}

}  // namespace

bool IsWebAddress(std::string_view target) {
    size_t colon = target.find("://");
    // A target with nothing before "://" has no scheme. A drive path such as "C:\a" has no "://"
    // at all and is taken as a document.
    if (colon == std::string_view::npos || colon == 0) return false;
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(target[0])) return false;
    for (char c : target.substr(0, colon))
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
    return true;
}

StartResult StartProgram(std::string_view path, const std::vector<std::string>& args, bool wait,
                         bool hidden) {
    // The ending is removed before the lookup, because the file on disk has the name without it.
    std::string disk = ResolvePath(WithoutExe(path));
    return StartFile(disk, disk, args, wait, hidden);
}

bool RestartSelf() {
    char buf[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string self = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string("/proc/self/exe");
    // Executes the link and not the path read from it, so the start still works when the file was
    // moved or replaced meanwhile. The path is only shown in argv[0] and the trace.
    return StartFile("/proc/self/exe", self, {}, false, false).started;
}

bool OpenDocument(std::string_view target) {
    ReapFinished();
    // An address is only converted to UTF-8; resolving it as a path would treat its slashes as
    // folders.
    std::string handed = IsWebAddress(target) ? Cp1252ToUtf8(target) : ResolvePath(target);
    harness::TraceUtf8({"open", handed});
    if (harness::Get().headless) return true;
    std::optional<pid_t> pid = Spawn("xdg-open", {"xdg-open", handed}, false, true);
    if (!pid) return false;
    std::lock_guard lock(unwaitedMutex);
    unwaited.push_back(*pid);
    // True means that xdg-open was started. Its exit code is not looked at.
    return true;
}

}  // namespace rt
