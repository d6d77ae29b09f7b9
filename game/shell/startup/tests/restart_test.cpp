// The restart after a display change starts this very program again, so the test binary has its own entry:
// started with ZORVAK_RESTARTED naming a file, it only adds a line to that file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/assets/end_program.h"
#include "game/shell/config/configuration.h"
#include "game/shell/menu/menu_exits.h"
#include "game/testing/startup_support.h"
#include "runtime/core/harness.h"

namespace {

using startup_test::ProgramFolder;
using startup_test::TraceLines;

TEST(RestartForDisplayChange, SavesTheNewDisplayWithSprungClosesTheScreenAndStartsAgain) {
    ProgramFolder folder(false);
    startup_test::TraceInto(folder);
    game::Game game;
    game.Program.ScreenLayer = std::make_unique<startup_test::TracingScreen>();
    game.Screen = game.Program.ScreenLayer.get();
    game.Screen->Open(1024, 768, 32, rt::ScreenKind::FullScreen);
    game.Settings.Spielername = "Ilka";
    ::setenv("ZORVAK_RESTARTED", (folder / "trace.txt").c_str(), 1);
    EXPECT_EXIT(shell::RestartForDisplayChange(game, 5, 16), ::testing::ExitedWithCode(game::kExitOrderly),
                "");
    ::unsetenv("ZORVAK_RESTARTED");

    const game::Settings saved = shell::LoadConfiguration();
    EXPECT_EQ(saved.Auf, 5);
    EXPECT_EQ(saved.Farbtiefe, 16);
    EXPECT_EQ(saved.Sprung, 1);
    EXPECT_EQ(saved.Spielername, "Ilka");
    // The new instance runs on its own; wait for its trace line.
    std::vector<std::string> lines;
    for (int i = 0; i < 500 && lines.size() < 5; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        lines = TraceLines(folder);
    }
    ASSERT_EQ(lines.size(), 5u);
    // The new instance's line may come at any time after the start.
    const auto restarted = std::find(lines.begin(), lines.end(), "restarted");
    ASSERT_NE(restarted, lines.end());
    EXPECT_GT(restarted - lines.begin(), 1);
    lines.erase(restarted);
    EXPECT_EQ(lines[0], "screen\tclosed");
    EXPECT_TRUE(lines[1].starts_with("start\t/")) << lines[1];
    EXPECT_TRUE(lines[1].ends_with("\t")) << "no arguments: " << lines[1];
    EXPECT_EQ(lines[2], "screen\treleased");
    EXPECT_EQ(lines[3], "exit\t0");
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* mark = std::getenv("ZORVAK_RESTARTED")) {
        std::ofstream(mark, std::ios::app) << "restarted\n";
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
