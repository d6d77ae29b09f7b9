#include "game/shell/tests/startup_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/shell/display_setup.h"
#include "runtime/core/harness.h"
#include "runtime/core/paths.h"

namespace startup_test {
namespace fs = std::filesystem;

RecordingGame::RecordingGame(int32_t auf) {
    // The display is set first because the screen is opened at its size.
    Game.Display = shell::DisplayForResolution(auf);
    Screen.Open(Game.Display.ScreenWidth, Game.Display.ScreenHeight, 32, rt::ScreenKind::FullScreen);
    // These pointers lead into the same RecordingGame, so it must stay where it was built.
    Game.Screen = &Screen;
    Game.Sound = &Sound;
    Game.Input = &Input;
}

std::string ImageDataFolder() {
    const char* image = std::getenv("ZORVAK_TEST_IMAGE");
    // An unset variable is reported but does not stop the function, so the fallback below keeps a
    // null pointer out of std::string.
    EXPECT_NE(image, nullptr) << "run through ctest";
    return std::string(image ? image : ".") + "/DATEN/";
}

ProgramFolder::ProgramFolder(bool copyData) : previous_(rt::ProgramFolder()) {
    std::string pattern = (fs::temp_directory_path() / "zorvak-startup-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern + "/";
    if (copyData) {
        for (const char* folder : {"BMP", "KARTEN", "SAVE", "TXT", "WAV"})
            fs::copy(ImageDataFolder() + folder, path_ + folder, fs::copy_options::recursive);
    }
    rt::SetProgramFolderForTests(path_);
}

ProgramFolder::~ProgramFolder() {
    rt::SetProgramFolderForTests(previous_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void ProgramFolder::Write(std::string_view name, std::string_view bytes) const {
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ProgramFolder::Read(std::string_view name) const {
    std::ifstream in(*this / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void ProgramFolder::Remove(std::string_view name) const {
    ASSERT_TRUE(fs::remove(*this / name)) << name;
}

bool ProgramFolder::Exists(std::string_view name) const {
    return fs::exists(*this / name);
}

TracingScreen::~TracingScreen() {
    rt::harness::Trace({"screen", "released"});
}

void TracingScreen::DoClose() {
    rt::harness::Trace({"screen", "closed"});
}

void TraceInto(const ProgramFolder& folder) {
    rt::harness::Settings s;
    s.headless = true;
    s.traceFile = folder / "trace.txt";
    rt::harness::SetForTests(s);
}

std::vector<std::string> TraceLines(const ProgramFolder& folder) {
    std::vector<std::string> lines;
    std::ifstream in(folder / "trace.txt");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace startup_test
