// Test hooks steered by environment variables (docs/testing.md). Read once; free when unset.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::harness {

struct Settings {
    bool headless = false;             // ZORVAK_HEADLESS=1
    bool x11 = false;                  // ZORVAK_X11=1 (window programs under Xvfb)
    bool fast = false;                 // ZORVAK_FAST=1
    std::string traceFile;             // ZORVAK_TRACE
    std::string answersFile;           // ZORVAK_ANSWERS
    std::string inputFile;             // ZORVAK_INPUT
    std::optional<uint32_t> seed;      // ZORVAK_SEED
    int32_t exitAfter = 0;             // ZORVAK_EXIT_AFTER (0: never)
    std::vector<int32_t> shotAt;       // ZORVAK_SHOT_AT
    std::string autostart;             // ZORVAK_AUTOSTART ("Sofortkampf/NAME" or "Mission/NAME")
    std::vector<int32_t> saveAt;       // ZORVAK_SAVE_AT
    int32_t port = 6077;               // ZORVAK_PORT
    std::string updateUrl, installerUrl, forumUrl;  // ZORVAK_UPDATE_URL, _INSTALLER_URL, _FORUM_URL
};

// The settings of this process, read from the environment at the first call.
const Settings& Get();
// Tests replace the settings (and reset the answer and input queues that depend on them).
void SetForTests(const Settings& settings);

// The variables a started program must not inherit: scripted input belongs to the first program alone.
const std::vector<std::string>& ScriptOnlyVariables();

// Appends one tab-separated line to the trace file and flushes it; nothing without ZORVAK_TRACE.
// Fields are Windows-1252 text and are written as UTF-8; line feeds inside a field become "\n".
void Trace(std::initializer_list<std::string_view> fields);
bool Tracing();

// The next line of the answers file ("ok", "yes", "no", "cancel", "path P"), or nothing when none is left.
std::optional<std::string> NextAnswer();

// Screen flips: the screen layer calls CountFlip() once per flip and gets the flip's number (from 1).
int32_t CountFlip();
int32_t FlipsDone();
bool ShotWanted(int32_t flip);
bool SaveWanted(int32_t gameFrame);

// EXIT_AFTER and other orderly ends go through the program's own exit routine.
void SetExitHandler(std::function<void()> handler);
[[noreturn]] void RequestExit();

}  // namespace rt::harness
