// Starting programs and handing documents to the desktop, always with argument vectors, never through a
// shell.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct StartResult {
    bool started = false;
    int32_t exitCode = 0;  // when waited for: the exit code, or 128 + the signal that ended the program
};

// Starts a program given as a program path (Windows-1252, relative to ProgramFolder unless absolute); a
// name ending in ".exe" means the file without it. The arguments are Windows-1252 and reach the program
// as UTF-8. The program inherits the environment without harness::ScriptOnlyVariables() and none of this
// program's open files besides standard input, output and error; a hidden program's standard streams are
// /dev/null. The start is traced as "start PATH ARGS" (PATH on disk, the arguments joined by blanks) before
// the program runs, so its own trace lines follow; a file that is missing or not executable is neither
// started nor traced (one that the system then refuses to run is traced and reported as not started).
StartResult StartProgram(std::string_view path, const std::vector<std::string>& args, bool wait, bool hidden);

// Starts this program's own file again, without arguments and without waiting.
bool RestartSelf();

// Whether OpenDocument takes the target as a web address: a scheme of letters, digits, '+', '-' and '.'
// that begins with a letter, then "://".
bool IsWebAddress(std::string_view target);

// Hands a document (a program path) or a web address ("scheme://...") to the desktop through xdg-open,
// without waiting. Traced as "open TARGET" (a document as its path on disk); under ZORVAK_HEADLESS it is
// only traced. Returns whether it was handed over.
bool OpenDocument(std::string_view target);

}  // namespace rt
