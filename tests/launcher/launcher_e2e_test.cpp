/*
 * Runs the built launcher as a separate process with scripted mouse input and prepared message box
 * answers, then compares the trace it leaves with the exact lines expected. The fixture owns one
 * installation per test; its run helper writes the script and answers there, points the launcher
 * at them through environment variables and returns the trace. A test may run the launcher several
 * times on that installation, and files it wrote stay in place between runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "runtime/download/tests/local_http_server.h"
#include "tests/startup/installed_game.h"

namespace {

using startup_e2e::GameRun;
using startup_e2e::InstalledGame;
using Lines = std::vector<std::string>;

// The pointer over button i (1 to 5) of the upper door's window, the left button held down: the button is
// chosen as soon as it has slid in far enough.
std::string Press(int button) {
    // Rows lie 40 apart: button 1 gives y = 40 * 1 + 170 = 210, button 5 gives 370.
    return "mouse 250 " + std::to_string(40 * button + 170) + " left\n";
}

const std::string kInstaller = "https://example.org/ZORVAK-Installation.zip";

class LauncherE2eTest : public ::testing::Test {
  protected:
    // Both files are rewritten on every call, so no script or answer carries over from an earlier
    // run. The exit code is checked with EXPECT, so the trace is still returned for the caller's
    // own comparison.
    GameRun Run(const std::string& script, const std::string& answers = "", Lines env = {}) {
        game.Write("input.txt", script);
        game.Write("answers.txt", answers);
        env.push_back("ZORVAK_INPUT=" + game.Daten("input.txt"));
        env.push_back("ZORVAK_ANSWERS=" + game.Daten("answers.txt"));
        env.push_back("ZORVAK_INSTALLER_URL=" + kInstaller);
        GameRun run = game.RunProgram("../Launch", env);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run;
    }
    // Ends in a slash because callers append "DATEN/..." directly.
    std::string Install() const { return game.Folder() + "ZORVAK/"; }
    InstalledGame game;
};

TEST_F(LauncherE2eTest, SpielenStartsTheGameOfTheInstallation) {
    GameRun run = Run(Press(1), "", {"ZORVAK_EXIT_AFTER=1"});
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.front(), "start\t" + Install() + "DATEN/ZORVAK\t");
    // The game runs on its own, inherits the trace and ends after one flip.
    Lines trace;
    // Launcher and game each write an exit line to the shared trace, so two mean both have ended.
    // Polling gives up after 600 waits of 100 ms, about a minute.
    for (int i = 0; i < 600; ++i) {
        // The whole file is read again each round; without clearing, a single exit line read twice
        // would count as two.
        trace.clear();
        std::ifstream in(game.Folder() + "trace.txt");
        for (std::string line; std::getline(in, line);) trace.push_back(line);
        if (std::count(trace.begin(), trace.end(), "exit\t0") == 2) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "exit\t0"), 2) << ::testing::PrintToString(trace);
}

TEST_F(LauncherE2eTest, HilfeAndHomepageOpenTheirPagesAndBeendenEndsQuietly) {
    const std::string forum = "https://forum.example/zorvak?seite=1&x=2";
    struct Case {
        int button;
        Lines trace;
    } cases[] = {
        {3, {"open\t" + Install() + "DATEN/Hilfe.html", "exit\t0"}},
        {4, {"open\t" + forum, "exit\t0"}},
        {5, {"exit\t0"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(Press(c.button), "", {"ZORVAK_FORUM_URL=" + forum}).trace, c.trace) << c.button;
}

// The path is expected in the trace without the line ending that follows it in the file.
TEST_F(LauncherE2eTest, TheInstallationFolderIsReadFromTheDataFolderJustBeforeActing) {
    game.Write("Installationsort.ini", "/opt/woanders/ZORVAK/\r\n");
    EXPECT_EQ(Run(Press(3)).trace, (Lines{"open\t/opt/woanders/ZORVAK/DATEN/Hilfe.html", "exit\t0"}));
    // No game there: nothing is started.
    EXPECT_EQ(Run(Press(1)).trace, (Lines{"exit\t0"}));
}

TEST_F(LauncherE2eTest, TheCloseBoxIsIgnoredAndAHoveredButtonIsNotAChoice) {
    // Over Spielen without a press for a while, then a press on Beenden.
    EXPECT_EQ(Run("close\nmouse 250 210 none\nwait 800\nclose\n" + Press(5)).trace, (Lines{"exit\t0"}));
}

// Only the line ending is dropped before comparing: "1.67" counts as current, while "1.67 " with
// its trailing blank is offered as new.
TEST_F(LauncherE2eTest, UpdatenComparesTheVersionTextAndOffersTheDownload) {
    rt::testing::LocalHttpServer server({{"/version.txt", {200, "1.70\r\n", ""}}});
    game.Write("same.txt", "1.67\r\n");
    game.Write("blank.txt", "1.67 \r\n");
    const std::string noUpdate = "msgbox\tInfo\tEs ist kein neues Update verf\xC3\xBCgbar.";
    // The literal is split after \xBC because a hex escape takes in every hex digit that follows,
    // and the "b" and "f" of the next letters would be swallowed.
    const std::string failed =
        "msgbox\tError\tUpdate\xC3\xBC"
        "berpr\xC3\xBC"
        "fung nicht m\xC3\xB6glich!";
    auto offer = [](const std::string& line) {
        return "msgbox\tInfo\tEs ist ein neues Update (" + line + "), jetzt downloaden?";
    };
    struct Case {
        std::string url, answer;
        Lines trace;
    } cases[] = {
        {"file://" + game.Daten("same.txt"), "", {noUpdate, "exit\t0"}},
        {"file://" + game.Daten("blank.txt"), "no", {offer("1.67 "), "exit\t0"}},
        {server.Url("/version.txt"), "yes", {offer("1.70"), "open\t" + kInstaller, "exit\t0"}},
        {server.Url("/version.txt"), "no", {offer("1.70"), "exit\t0"}},
        {server.Url("/fehlt.txt"), "yes", {failed, "exit\t0"}},
        {"file://" + game.Daten("fehlt.txt"), "", {failed, "exit\t0"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(Press(2), c.answer, {"ZORVAK_UPDATE_URL=" + c.url}).trace, c.trace) << c.url;
}

}  // namespace
