#include "tests/startup/installed_game.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

extern char** environ;

namespace startup_e2e {
namespace fs = std::filesystem;
namespace {

constexpr auto kRunTimeLimit = std::chrono::seconds(120);

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The caller's environment without the hooks and SDL drivers a test might have set for itself.
std::vector<std::string> InheritedEnvironment() {
    // Variables with these prefixes reach the game only through RunHeadless's environment
    // argument; setting them in the test process has no effect on it.
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string_view entry = *e;
        if (!entry.starts_with("ZORVAK_") && !entry.starts_with("SDL_")) env.emplace_back(entry);
    }
    return env;
}

}  // namespace

InstalledGame::InstalledGame() {
    std::string pattern = (fs::temp_directory_path() / "zorvak-e2e-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    folder_ = pattern + "/";
    const char* image = std::getenv("ZORVAK_TEST_IMAGE");
    if (!image) {
        // GoogleTest's ASSERT macros do not work in a constructor, so the failure is recorded and
        // the test goes on with an empty folder.
        ADD_FAILURE() << "run through ctest";
        return;
    }
    fs::copy(image, folder_ + "ZORVAK", fs::copy_options::recursive);
}

InstalledGame::~InstalledGame() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string InstalledGame::Daten(std::string_view name) const {
    return folder_ + "ZORVAK/DATEN/" + std::string(name);
}

void InstalledGame::Write(std::string_view datenName, std::string_view bytes) const {
    const fs::path file = Daten(datenName);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string InstalledGame::Read(std::string_view datenName) const {
    return ReadFile(Daten(datenName));
}

bool InstalledGame::Exists(std::string_view datenName) const {
    return fs::exists(Daten(datenName));
}

void InstalledGame::Remove(std::string_view datenName) const {
    EXPECT_TRUE(fs::remove(Daten(datenName))) << datenName;
}

GameRun InstalledGame::Run(const std::vector<std::string>& environment) const {
    return RunProgram("ZORVAK", environment);
}

GameRun InstalledGame::RunProgram(std::string_view name, const std::vector<std::string>& environment) const {
    return RunHeadless(Daten(name), folder_, environment);
}

GameRun RunHeadless(const std::string& program, const std::string& scratch,
                    const std::vector<std::string>& environment) {
    return StartHeadless(program, scratch, environment).Wait(kRunTimeLimit);
}

RunningProgram InstalledGame::Start(const std::vector<std::string>& environment, bool fast) const {
    return StartHeadless(Daten("ZORVAK"), folder_, environment, fast);
}

RunningProgram StartHeadless(const std::string& program, const std::string& scratch,
                             const std::vector<std::string>& environment, bool fast) {
    const std::string name = fs::path(program).filename().string();
    const std::string tracePath = scratch + "trace.txt";
    const std::string outputPath = scratch + "output.txt";
    fs::remove(tracePath);
    std::vector<std::string> env = InheritedEnvironment();
    env.insert(env.end(), {"ZORVAK_HEADLESS=1", "ZORVAK_TRACE=" + tracePath});
    if (fast) env.push_back("ZORVAK_FAST=1");
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string file = program;
    char* argv[] = {file.data(), nullptr};

    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execve(file.c_str(), argv, envp.data());
        ::_exit(127);
    }
    return RunningProgram(pid, name, tracePath, outputPath);
}

RunningProgram::RunningProgram(pid_t pid, std::string name, std::string tracePath, std::string outputPath)
    : pid_(pid),
      name_(std::move(name)),
      tracePath_(std::move(tracePath)),
      outputPath_(std::move(outputPath)) {}

RunningProgram::RunningProgram(RunningProgram&& other) noexcept
    : pid_(other.pid_),
      name_(std::move(other.name_)),
      tracePath_(std::move(other.tracePath_)),
      outputPath_(std::move(other.outputPath_)),
      status_(other.status_),
      ended_(other.ended_) {
    other.ended_ = true;
}

RunningProgram::~RunningProgram() {
    if (!ended_) Kill();
}

std::vector<std::string> RunningProgram::Trace() const {
    std::vector<std::string> lines;
    std::ifstream trace(tracePath_);
    for (std::string line; std::getline(trace, line);) lines.push_back(line);
    return lines;
}

bool RunningProgram::Running() {
    if (ended_) return false;
    if (::waitpid(pid_, &status_, WNOHANG) == 0) return true;
    ended_ = true;
    return false;
}

void RunningProgram::Kill() {
    if (!Running()) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status_, 0);
    ended_ = true;
}

GameRun RunningProgram::Wait(std::chrono::milliseconds limit) {
    GameRun run;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (Running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            Kill();
            ADD_FAILURE() << name_ << " did not end in time";
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.exitCode = WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
    run.output = ReadFile(outputPath_);
    run.trace = Trace();
    return run;
}

rt::Image InstalledGame::Shot(int flip) const {
    const std::string bytes = Read("shot" + std::to_string(flip) + ".bmp");
    std::optional<rt::Image> image =
        rt::DecodeBmp({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    EXPECT_TRUE(image) << "no shot of flip " << flip;
    return image ? std::move(*image) : rt::Image();
}

}  // namespace startup_e2e
