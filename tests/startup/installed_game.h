// A copy of the built installation image in a fresh temporary folder, and runs of its game program there:
// headless, with a virtual clock, traced.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/image.h"

namespace startup_e2e {

struct GameRun {
    int exitCode = -1;   // -1: did not end in time
    std::string output;  // standard output and error
    std::vector<std::string> trace;
};

// Runs a program file headless and traced, with the given "NAME=VALUE"s; its trace and output go to files
// in `scratch` (a folder ending in '/').
GameRun RunHeadless(const std::string& program, const std::string& scratch,
                    const std::vector<std::string>& environment);

// A program that runs while the test goes on; it is killed when it is dropped still running.
class RunningProgram {
  public:
    RunningProgram(pid_t pid, std::string name, std::string tracePath, std::string outputPath);
    RunningProgram(RunningProgram&& other) noexcept;
    RunningProgram& operator=(RunningProgram&&) = delete;
    RunningProgram(const RunningProgram&) = delete;
    ~RunningProgram();

    // The trace as far as it has been written.
    std::vector<std::string> Trace() const;
    bool Running();
    // Waits for the end; a program still running after the limit is killed and fails the test.
    GameRun Wait(std::chrono::milliseconds limit);
    void Kill();

  private:
    pid_t pid_;
    std::string name_, tracePath_, outputPath_;
    int status_ = 0;
    bool ended_ = false;
};

// Starts a program file headless and traced, as RunHeadless does; fast puts it on the virtual clock.
RunningProgram StartHeadless(const std::string& program, const std::string& scratch,
                             const std::vector<std::string>& environment, bool fast = true);

class InstalledGame {
  public:
    InstalledGame();
    ~InstalledGame();
    InstalledGame(const InstalledGame&) = delete;
    InstalledGame& operator=(const InstalledGame&) = delete;

    // The temporary folder, and a path below the data folder ("BMP/LOGO.jpg").
    const std::string& Folder() const { return folder_; }
    std::string Daten(std::string_view name) const;
    void Write(std::string_view datenName, std::string_view bytes) const;
    std::string Read(std::string_view datenName) const;
    bool Exists(std::string_view datenName) const;
    void Remove(std::string_view datenName) const;

    // Runs DATEN/ZORVAK with ZORVAK_HEADLESS, ZORVAK_FAST and ZORVAK_TRACE and the given "NAME=VALUE"s.
    GameRun Run(const std::vector<std::string>& environment) const;
    // Starts it without waiting; on the real clock unless fast.
    RunningProgram Start(const std::vector<std::string>& environment, bool fast = true) const;
    // The same for another program of the data folder ("Editor").
    GameRun RunProgram(std::string_view program, const std::vector<std::string>& environment) const;
    // "shotN.bmp" of the data folder.
    rt::Image Shot(int flip) const;

  private:
    std::string folder_;
};

}  // namespace startup_e2e
