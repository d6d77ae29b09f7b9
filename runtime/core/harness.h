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
    bool headless = false;                          // ZORVAK_HEADLESS=1
    bool x11 = false;                               // ZORVAK_X11=1 (window programs under Xvfb)
    bool fast = false;                              // ZORVAK_FAST=1
    std::string traceFile;                          // ZORVAK_TRACE
    std::string answersFile;                        // ZORVAK_ANSWERS
    std::string inputFile;                          // ZORVAK_INPUT
    std::optional<uint32_t> seed;                   // ZORVAK_SEED
    int32_t exitAfter = 0;                          // ZORVAK_EXIT_AFTER (0: never)
    std::vector<int32_t> shotAt;                    // ZORVAK_SHOT_AT
    std::string autostart;                          // ZORVAK_AUTOSTART ("Sofortkampf/NAME" or "Mission/NAME")
    std::vector<int32_t> saveAt;                    // ZORVAK_SAVE_AT
    int32_t port = 6077;                            // ZORVAK_PORT
    std::string updateUrl, installerUrl, forumUrl;  // ZORVAK_UPDATE_URL, _INSTALLER_URL, _FORUM_URL
};

// The settings of this process, read from the environment at the first call.
const Settings& Get();
// The settings the environment gives now; variables with values that are no valid number, list or switch
// keep their defaults.
Settings ReadEnvironment();
// Tests replace the settings (and reset the answer and input queues that depend on them).
void SetForTests(const Settings& settings);

// The variables a started program must not inherit: scripted input belongs to the first program alone.
const std::vector<std::string>& ScriptOnlyVariables();

// Appends one tab-separated line to the trace file in one write; nothing without ZORVAK_TRACE.
// Fields are Windows-1252 text and are written as UTF-8; inside a field a line feed becomes "\n", a tab a
// blank, and a carriage return is dropped.
void Trace(std::initializer_list<std::string_view> fields);
// The same for fields that are UTF-8 already (paths on disk).
void TraceUtf8(std::initializer_list<std::string_view> fields);
bool Tracing();

// The next line of the answers file ("ok", "yes", "no", "cancel", "path P") as Windows-1252 text, or nothing
// when none is left. Empty lines are skipped; trailing blanks and carriage returns are dropped.
std::optional<std::string> NextAnswer();

// Screen flips: the screen layer calls CountFlip() once per flip and gets the flip's number (from 1).
int32_t CountFlip();
int32_t FlipsDone();
bool ShotWanted(int32_t flip);
bool SaveWanted(int32_t gameFrame);

// EXIT_AFTER and other orderly ends go through the program's own exit routine; without one the process
// ends through EndProcess(0).
void SetExitHandler(std::function<void()> handler);
[[noreturn]] void RequestExit();

}  // namespace rt::harness
