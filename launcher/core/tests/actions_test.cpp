/*
 * Runs the launcher's actions against a small installation in a temporary folder and reads the
 * harness trace to see what was started or opened. The fixture points the program folder, the
 * forum address and the trace at test values and resets them afterwards. ReadInstallFolder and the
 * web addresses are tested directly, without the trace.
 */
#include "launcher/core/actions.h"

#include "launcher/core/web_addresses.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "launcher/core/tests/trace_lines.h"
#include "runtime/core/harness.h"
#include "runtime/core/paths.h"
#include "runtime/core/tests/temp_folder.h"

namespace {

using launcher::testing::TraceLines;
using Lines = std::vector<std::string>;

class ActionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::harness::Settings s;
        s.headless = true;
        s.traceFile = dir / "trace.txt";
        s.forumUrl = forum;
        rt::harness::SetForTests(s);
        rt::SetProgramFolderForTests(dir / "ZORVAK");
        // Act asks for ZORVAK.exe, yet the trace must name this file without the ending. It is a
        // runnable script that exits at once.
        game = dir.Write("ZORVAK/DATEN/ZORVAK", "#!/bin/sh\nexit 0\n");
        ::chmod(game.c_str(), 0755);
        dir.Write("ZORVAK/DATEN/Hilfe.html", "<html></html>");
    }
    void TearDown() override {
        rt::harness::SetForTests({});
        rt::SetProgramFolderForTests(saved);
    }
    Lines Act(int32_t chosen, const std::string& folder) {
        // Removed first so that the result holds the lines of this one action.
        std::remove((dir / "trace.txt").c_str());
        launcher::Act(chosen, folder);
        return TraceLines(dir / "trace.txt");
    }
    rt::testing::TempFolder dir;
    // Taken when the fixture is built, before SetUp replaces the program folder.
    std::string saved = rt::ProgramFolder();
    std::string forum = "https://example.org/forum?a=1&b=2";
    std::string game;
};

TEST_F(ActionsTest, EachButtonDoesItsOneThingBelowTheInstallationFolder) {
    const std::string install = dir / "ZORVAK/";
    struct Case {
        int32_t chosen;
        std::string folder;
        Lines trace;
    } cases[] = {
        {launcher::kSpielen, install, {"start\t" + game + "\t"}},
        {launcher::kSpielen, "", {"start\t" + game + "\t"}},  // no folder: beside the launcher
        {launcher::kSpielen, dir / "anderswo/", {}},          // no game there: nothing started
        {launcher::kHilfe, install, {"open\t" + install + "DATEN/Hilfe.html"}},
        {launcher::kHilfe, "", {"open\t" + install + "DATEN/Hilfe.html"}},
        {launcher::kHomepage, install, {"open\t" + forum}},
        {launcher::kBeenden, install, {}},
        {0, install, {}},
        {6, install, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Act(c.chosen, c.folder), c.trace) << c.chosen << " " << c.folder;
}

TEST_F(ActionsTest, AFolderThatLooksLikeAWebAddressStillOpensAFile) {
    const Lines trace = Act(launcher::kHilfe, "https://example.org/");
    ASSERT_EQ(trace.size(), 1u);
    // The leading dot makes the path relative to the program folder, and the two slashes after
    // https: come out as one, so what is opened is a file path.
    EXPECT_EQ(trace[0], "open\t" + dir.Path() + "ZORVAK/./https:/example.org/DATEN/Hilfe.html");
}

TEST_F(ActionsTest, TheInstallationFolderIsTheFirstLineOfTheFileInTheDataFolder) {
    EXPECT_EQ(launcher::ReadInstallFolder(), "");
    // Asking for a missing file must not create it.
    EXPECT_FALSE(std::filesystem::exists(dir / "ZORVAK/DATEN/Installationsort.ini"));
    dir.Write("ZORVAK/DATEN/Installationsort.ini", "/opt/Spiele/ZORVAK/\r\n/zweite/\r\n");
    // Only the first line counts, without its CR and LF.
    EXPECT_EQ(launcher::ReadInstallFolder(), "/opt/Spiele/ZORVAK/");
}

TEST(WebAddressesTest, TheBuiltInAddressesGiveWayToTheHarness) {
    rt::harness::SetForTests({});
    const launcher::WebAddresses builtIn = launcher::Addresses();
    for (const std::string* a : {&builtIn.VersionText, &builtIn.InstallerDownload, &builtIn.Forum})
        EXPECT_TRUE(a->starts_with("https://")) << *a;
    rt::harness::Settings s;
    s.updateUrl = "file:///tmp/v.txt";
    rt::harness::SetForTests(s);
    EXPECT_EQ(launcher::Addresses().VersionText, "file:///tmp/v.txt");
    // Replacing the version address leaves the forum address as built in.
    EXPECT_EQ(launcher::Addresses().Forum, builtIn.Forum);
    rt::harness::SetForTests({});
}

}  // namespace
