#include "game/testing/startup_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/shell/startup/display_setup.h"
#include "runtime/core/harness.h"
#include "runtime/core/paths.h"

namespace startup_test {
namespace fs = std::filesystem;

RecordingGame::RecordingGame(int32_t auf) {
    Game.Display = shell::DisplayForResolution(auf);
    Screen.Open(Game.Display.ScreenWidth, Game.Display.ScreenHeight, 32, rt::ScreenKind::FullScreen);
    Game.Screen = &Screen;
    Game.Sound = &Sound;
    Game.Input = &Input;
}

std::string ImageDataFolder() {
    const char* image = std::getenv("ZORVAK_TEST_IMAGE");
    EXPECT_NE(image, nullptr) << "run through ctest";
    return std::string(image ? image : ".") + "/DATEN/";
}

ProgramFolder::ProgramFolder(bool copyData) {
    if (!copyData) return;
    for (const char* folder : {"BMP", "KARTEN", "SAVE", "TXT", "WAV"})
        fs::copy(ImageDataFolder() + folder, *this / folder, fs::copy_options::recursive);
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
