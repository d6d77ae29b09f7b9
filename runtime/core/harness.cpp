#include "runtime/core/harness.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <mutex>

#include "runtime/core/files.h"
#include "runtime/core/program_end.h"
#include "runtime/core/text1252.h"

namespace rt::harness {
namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// The whole text must be digits after an optional sign: "+12" gives 12, while "12x", " 12" and a
// lone "-" give nothing.
std::optional<int64_t> ParseWhole(std::string_view s) {
    if (s.empty()) return std::nullopt;
    size_t i = 0;
    bool neg = false;
    if (s[0] == '-' || s[0] == '+') {
        neg = s[0] == '-';
        i = 1;
    }
    if (i == s.size()) return std::nullopt;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        v = v * 10 + (s[i] - '0');
        // Checked after each digit, so v is at most 2^40 before the next multiplication and v * 10
        // + 9 cannot overflow. Callers narrow the result to their own range.
        if (v > (int64_t{1} << 40)) return std::nullopt;
    }
    return neg ? -v : v;
}

// Entries that are no number, or not in 1..INT32_MAX, are dropped one by one and the rest kept in
// order: "5,x,-1,20" gives {5, 20}.
std::vector<int32_t> ParseList(std::string_view s) {
    std::vector<int32_t> out;
    while (!s.empty()) {
        size_t comma = s.find(',');
        auto v = ParseWhole(s.substr(0, comma));
        if (v && *v > 0 && *v <= INT32_MAX) out.push_back(static_cast<int32_t>(*v));
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 1);
    }
    return out;
}

bool Contains(const std::vector<int32_t>& v, int32_t n) {
    for (int32_t x : v)
        if (x == n) return true;
    return false;
}

struct State {
    std::mutex mutex;  // the trace is written from the network threads too
    bool loaded = false;
    Settings settings;
    bool answersRead = false;
    std::deque<std::string> answers;
    int32_t flips = 0;
    std::function<void()> exitHandler;
};

// A local static is built at the first call, under the language's own guard, so callers on several
// threads get the same finished object.
State& S() {
    static State state;
    return state;
}

// The caller must hold st.mutex: the first call fills the settings in place.
const Settings& Loaded(State& st) {
    if (!st.loaded) {
        st.settings = ReadEnvironment();
        st.loaded = true;
    }
    return st.settings;
}

// Fields joined by tabs; inside a field a line feed is written as \n, a tab as a blank, a CR not at all.
void AppendField(std::string& line, std::string_view utf8) {
    for (char c : utf8) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\t')
            line += ' ';
        else if (c != '\r')
            line += c;
    }
}

void WriteTraceLine(std::initializer_list<std::string_view> fields, bool convert) {
    State& st = S();
    std::lock_guard lock(st.mutex);
    const Settings& s = Loaded(st);
    if (s.traceFile.empty()) return;
    std::string line;
    bool first = true;
    for (std::string_view f : fields) {
        if (!first) line += '\t';
        first = false;
        if (convert)
            AppendField(line, Cp1252ToUtf8(f));
        else
            AppendField(line, f);
    }
    line += '\n';
    // One write on an O_APPEND descriptor, so the lines of programs that share the file never mix.
    int fd = ::open(s.traceFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    WriteAllTo(fd, line);
    ::close(fd);
}

}  // namespace

Settings ReadEnvironment() {
    Settings s;
    s.headless = Env("ZORVAK_HEADLESS") == "1";
    s.x11 = Env("ZORVAK_X11") == "1";
    s.fast = Env("ZORVAK_FAST") == "1";
    s.traceFile = Env("ZORVAK_TRACE");
    s.answersFile = Env("ZORVAK_ANSWERS");
    s.inputFile = Env("ZORVAK_INPUT");
    // The range is checked in 64 bits before the cast. "-1" therefore leaves the seed unset
    // instead of wrapping to 4294967295.
    if (auto v = ParseWhole(Env("ZORVAK_SEED")); v && *v >= 0 && *v <= UINT32_MAX)
        s.seed = static_cast<uint32_t>(*v);
    if (auto v = ParseWhole(Env("ZORVAK_EXIT_AFTER")); v && *v > 0 && *v <= INT32_MAX)
        s.exitAfter = static_cast<int32_t>(*v);
    s.shotAt = ParseList(Env("ZORVAK_SHOT_AT"));
    s.autostart = Env("ZORVAK_AUTOSTART");
    s.saveAt = ParseList(Env("ZORVAK_SAVE_AT"));
    // "0" or "70000" leaves the default port from Settings in place.
    if (auto v = ParseWhole(Env("ZORVAK_PORT")); v && *v > 0 && *v < 65536) s.port = static_cast<int32_t>(*v);
    s.updateUrl = Env("ZORVAK_UPDATE_URL");
    s.installerUrl = Env("ZORVAK_INSTALLER_URL");
    s.forumUrl = Env("ZORVAK_FORUM_URL");
    return s;
}

const Settings& Get() {
    State& st = S();
    std::lock_guard lock(st.mutex);
    return Loaded(st);
}

void SetForTests(const Settings& settings) {
    State& st = S();
    std::lock_guard lock(st.mutex);
    st.settings = settings;
    // Marked as loaded so that the next Loaded() does not overwrite the test's settings with the
    // environment. The exit handler is not touched.
    st.loaded = true;
    st.answersRead = false;
    st.answers.clear();
    st.flips = 0;
}

const std::vector<std::string>& ScriptOnlyVariables() {
    static const std::vector<std::string> names = {"ZORVAK_INPUT", "ZORVAK_ANSWERS", "ZORVAK_SHOT_AT",
                                                   "ZORVAK_AUTOSTART", "ZORVAK_SAVE_AT"};
    return names;
}

bool Tracing() {
    return !Get().traceFile.empty();
}

void Trace(std::initializer_list<std::string_view> fields) {
    WriteTraceLine(fields, true);
}
void TraceUtf8(std::initializer_list<std::string_view> fields) {
    WriteTraceLine(fields, false);
}

std::optional<std::string> NextAnswer() {
    State& st = S();
    std::lock_guard lock(st.mutex);
    const Settings& s = Loaded(st);
    if (!st.answersRead) {
        // Set before the file is opened, so a file that cannot be read counts as having no answers
        // and is not tried again.
        st.answersRead = true;
        if (!s.answersFile.empty()) {
            std::ifstream in(s.answersFile, std::ios::binary);
            std::string line;
            while (std::getline(in, line)) {
                while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
                if (!line.empty()) st.answers.push_back(Utf8ToCp1252(line));
            }
        }
    }
    if (st.answers.empty()) return std::nullopt;
    std::string a = st.answers.front();
    st.answers.pop_front();
    return a;
}

int32_t CountFlip() {
    State& st = S();
    std::lock_guard lock(st.mutex);
    // Incremented before it is returned, so the first flip is number 1 and the entries of shotAt
    // count from 1 as well.
    return ++st.flips;
}

int32_t FlipsDone() {
    State& st = S();
    std::lock_guard lock(st.mutex);
    return st.flips;
}

bool ShotWanted(int32_t flip) {
    return Contains(Get().shotAt, flip);
}
bool SaveWanted(int32_t gameFrame) {
    return Contains(Get().saveAt, gameFrame);
}

void SetExitHandler(std::function<void()> handler) {
    State& st = S();
    std::lock_guard lock(st.mutex);
    st.exitHandler = std::move(handler);
}

// The handler is copied under the lock but called outside it, because a handler that traces or
// reads settings would otherwise wait for a mutex its own thread holds.
void RequestExit() {
    std::function<void()> handler;
    {
        State& st = S();
        std::lock_guard lock(st.mutex);
        handler = st.exitHandler;
    }
    if (handler) handler();
    // Reached when no handler is set or when the handler returns, which keeps the [[noreturn]]
    // promise.
    EndProcess(0);
}

}  // namespace rt::harness
