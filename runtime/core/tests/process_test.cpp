/*
 * Runs small shell scripts as child programs and checks how rt::StartProgram, rt::RestartSelf and
 * rt::OpenDocument find, start and trace them. The fixture makes a fresh temporary folder the
 * program folder and sends the trace to trace.txt inside it. Scripts write what they saw to files
 * named after "$0", so the results land beside them and are read back through the same folder.
 * Where the start does not wait for the program, the test polls for its file instead of reading it
 * straight away.
 */
#include "runtime/core/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "runtime/core/files.h"
#include "runtime/core/harness.h"
#include "runtime/core/paths.h"
#include "runtime/core/tests/temp_folder.h"

namespace {

using Steady = std::chrono::steady_clock;

// Sets an environment variable (or removes it) for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before the change below, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    // Empty when the variable was not set before, so the destructor removes it again instead of
    // leaving it set to an empty text.
    std::optional<std::string> old_;
};

// TearDown runs before the members are destroyed, so the program folder is switched back while the
// temporary folder still exists.
class ProcessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = rt::ProgramFolder();
        rt::SetProgramFolderForTests(dir.Path());
        Use(false);
    }
    void TearDown() override {
        rt::SetProgramFolderForTests(saved_);
        rt::harness::SetForTests({});
    }
    // Replaces the harness settings as a whole. SetUp chooses not headless; a test that needs
    // headless calls this again and keeps the same trace file.
    void Use(bool headless) {
        rt::harness::Settings s;
        s.headless = headless;
        s.traceFile = dir / "trace.txt";
        rt::harness::SetForTests(s);
    }
    // Puts a /bin/sh line before the body so that the file can be executed directly. The mode is
    // set afterwards because a newly written file has no execute permission; 0644 gives a script
    // that cannot be run.
    std::string Script(std::string_view name, std::string_view body, mode_t mode = 0755) {
        std::string path = dir.Write(name, std::string("#!/bin/sh\n") + std::string(body));
        ::chmod(path.c_str(), mode);
        return path;
    }
    // Waits up to five seconds for a file that a program started without waiting writes.
    std::string AwaitFile(std::string_view name) {
        for (auto end = Steady::now() + std::chrono::seconds(5); Steady::now() < end;) {
            if (::access((dir / name).c_str(), F_OK) == 0) return dir.Read(name);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // A text no script writes, so a timeout shows up as a readable mismatch.
        return "(not written)";
    }

    rt::testing::TempFolder dir;

  private:
    std::string saved_;
};

TEST_F(ProcessTest, ArgumentsReachTheProgramOneByOneAndItsExitCodeComesBack) {
    Script("Sub/Prog",
           "echo $# > \"$0.out\"\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$0.out\"; done\nexit 7\n");
    // The script is Sub/Prog, so the lookup has to ignore case, accept backslashes and drop
    // ".exe". The third argument asks to wait for the end, the fourth to hide the program.
    rt::StartResult r =
        rt::StartProgram("SUB\\prog.exe", {"a b", "$(touch pwned)", ";echo x", "K\xE4se", ""}, true, false);
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 7);
    // The empty fifth argument still counts and prints as the last blank line. The Windows-1252
    // byte E4 arrives as UTF-8 C3 A4.
    EXPECT_EQ(dir.Read("Sub/Prog.out"), "5\na b\n$(touch pwned)\n;echo x\nK\xC3\xA4se\n\n");
    // Had a shell expanded the second argument, touch would have run.
    EXPECT_FALSE(rt::FileExists("pwned"));
    // The trace joins the arguments with single spaces, so the empty last one leaves a space
    // before the line end.
    EXPECT_EQ(dir.Read("trace.txt"),
              "start\t" + dir / "Sub/Prog" + "\ta b $(touch pwned) ;echo x K\xC3\xA4se \n");
}

TEST_F(ProcessTest, NoArgumentsAndAnExitCodeOfZero) {
    Script("DATEN/BMP/B/Kornmaler", "echo $# > \"$0.out\"\n");
    rt::StartResult r = rt::StartProgram(dir.Path() + "DATEN\\BMP\\B\\Kornmaler.exe", {}, true, true);
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(dir.Read("DATEN/BMP/B/Kornmaler.out"), "0\n");
    EXPECT_EQ(dir.Read("trace.txt"), "start\t" + dir / "DATEN/BMP/B/Kornmaler" + "\t\n");
}

TEST_F(ProcessTest, TheEnvironmentIsInheritedWithoutTheScriptedInput) {
    ScopedEnv vars[] = {
        {"ZORVAK_INPUT", "in.txt"},        {"ZORVAK_ANSWERS", "a.txt"}, {"ZORVAK_SHOT_AT", "1"},
        {"ZORVAK_AUTOSTART", "Mission/x"}, {"ZORVAK_SAVE_AT", "2"},     {"ZORVAK_TRACE", "t.txt"},
        {"ZORVAK_INPUTX", "kept"},         {"ZORVAK_FAST", "1"},        {"ZORVAK_PROBE", "k\xC3\xA4se"}};
    Script("prog", "env > \"$0.out\"\n");
    ASSERT_TRUE(rt::StartProgram("prog", {}, true, false).started);
    // The added line break lets every search below start with one, which ties it to the start of a
    // line, even for the first variable.
    std::string env = "\n" + dir.Read("prog.out");
    for (const char* gone :
         {"ZORVAK_INPUT=", "ZORVAK_ANSWERS=", "ZORVAK_SHOT_AT=", "ZORVAK_AUTOSTART=", "ZORVAK_SAVE_AT="})
        EXPECT_EQ(env.find(std::string("\n") + gone), std::string::npos) << gone;
    // ZORVAK_INPUTX shows that names are compared whole, not by prefix. The UTF-8 value shows that
    // the environment's bytes pass through unchanged.
    for (const char* kept :
         {"ZORVAK_TRACE=t.txt\n", "ZORVAK_INPUTX=kept\n", "ZORVAK_FAST=1\n", "ZORVAK_PROBE=k\xC3\xA4se\n"})
        EXPECT_NE(env.find(std::string("\n") + kept), std::string::npos) << kept;
    EXPECT_NE(env.find("\nPATH="), std::string::npos);
}

TEST_F(ProcessTest, AMissingOrUnusableProgramIsNotStartedAndNotTraced) {
    Script("plain", "exit 0\n", 0644);
    dir.MakeFolder("folder");
    // The literal is split because "\x7FE" would read the E as another hex digit. The file is
    // executable but neither a script nor a valid binary, so only the attempt to execute it can
    // fail.
    dir.Write("noshebang",
              "\x7F"
              "ELF garbage");
    ::chmod((dir / "noshebang").c_str(), 0755);
    for (const char* path : {"fehlt.exe", "DATEN\\BMP\\O\\Schattwerk.exe", "plain", "folder", ""})
        EXPECT_FALSE(rt::StartProgram(path, {}, true, false).started) << path;
    EXPECT_FALSE(rt::StartProgram("noshebang", {}, true, false).started);
    EXPECT_EQ(dir.Read("trace.txt"), "start\t" + dir / "noshebang" + "\t\n");  // it looked startable
}

TEST_F(ProcessTest, WithoutWaitingTheStartReturnsAtOnce) {
    Script("langsam", "sleep 1\necho fertig > \"$0.out\"\n");
    auto before = Steady::now();
    rt::StartResult r = rt::StartProgram("langsam", {}, false, false);
    // The script sleeps for a second, so a start that waited for it could not stay below half a
    // second.
    EXPECT_LT(Steady::now() - before, std::chrono::milliseconds(500));
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_FALSE(rt::FileExists("langsam.out"));
    EXPECT_EQ(AwaitFile("langsam.out"), "fertig\n");
}

TEST_F(ProcessTest, HiddenProgramsGetNullStreamsAndNoProgramInheritsOpenFiles) {
    // Without close-on-exec this descriptor would pass to a child unless the start closes it.
    int leaked = ::open(dir.Write("leak-marker", "x").c_str(), O_RDONLY);  // no close-on-exec
    ASSERT_GE(leaked, 3);
    std::string fd = std::to_string(leaked);
    // "$$" is the script's own shell, so its real streams are listed and not the pipe of the
    // command substitution. The first argument picks the output file, show.hidden or show.shown.
    Script("show",
           "out=$(readlink /proc/$$/fd/0; readlink /proc/$$/fd/1; readlink /proc/$$/fd/2; readlink "
           "/proc/$$/fd/" +
               fd + ")\nprintf '%s\\n' \"$out\" > \"$0.$1\"\n");
    ASSERT_TRUE(rt::StartProgram("show", {"hidden"}, true, true).started);
    ASSERT_TRUE(rt::StartProgram("show", {"shown"}, true, false).started);
    ::close(leaked);
    std::string hidden = dir.Read("show.hidden"), shown = dir.Read("show.shown");
    EXPECT_TRUE(hidden.starts_with("/dev/null\n/dev/null\n/dev/null\n")) << hidden;
    // Searched by name, since the shell may use the same descriptor number for a file of its own.
    EXPECT_EQ(hidden.find("leak-marker"), std::string::npos) << hidden;
    EXPECT_EQ(shown.find("leak-marker"), std::string::npos) << shown;
}

TEST_F(ProcessTest, SignalsStartWithTheirDefaultHandling) {
    Script("selbst", "kill -TERM $$\nexit 0\n");
    struct sigaction ignore {
    }, old{};
    // An ignored signal stays ignored across exec. If the start did not reset it, the script would
    // survive its own kill and exit with 0.
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGTERM, &ignore, &old);
    rt::StartResult r = rt::StartProgram("selbst", {}, true, false);
    ::sigaction(SIGTERM, &old, nullptr);
    EXPECT_TRUE(r.started);
    // Death by a signal is reported the way shells do it: 128 + 15 = 143 for SIGTERM.
    EXPECT_EQ(r.exitCode, 128 + SIGTERM);
}

TEST_F(ProcessTest, RestartSelfStartsTheOwnFileWithoutArgumentsOrScriptedInput) {
    ScopedEnv probeDir("ZORVAK_PROBE_DIR", dir.Path().c_str());
    // SetForTests reaches only this process, so the probe needs the trace file through its
    // environment.
    ScopedEnv trace("ZORVAK_TRACE", (dir / "trace.txt").c_str());
    rt::StartResult r = rt::StartProgram(ZORVAK_RESTART_PROBE, {}, true, false);
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 0);
    // The first run does not wait for the second, hence the polling. The 1 is argc, the program
    // name alone.
    EXPECT_EQ(AwaitFile("second"), "1\nno input\n");
    std::string line = std::string("start\t") + ZORVAK_RESTART_PROBE + "\t\n";
    // One line comes from this test's start, the other from the probe restarting itself.
    EXPECT_EQ(dir.Read("trace.txt"), line + line);
}

TEST_F(ProcessTest, HeadlessDocumentsAreTracedAndNotOpened) {
    Use(true);
    Script("bin/xdg-open", "echo ran > \"$0.out\"\n");
    ScopedEnv path("PATH", (dir / "bin").c_str());
    dir.Write("DATEN/Hilfe.html", "<html>");
    EXPECT_TRUE(rt::OpenDocument("daten\\hilfe.HTML"));
    EXPECT_TRUE(rt::OpenDocument("http://forum.invalid/index.php?a=1&b=\xE4"));
    EXPECT_EQ(dir.Read("trace.txt"), "open\t" + dir / "DATEN/Hilfe.html" +
                                         "\nopen\thttp://forum.invalid/index.php?a=1&b=\xC3\xA4\n");
    // Gives a wrongly started xdg-open time to leave its file before the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(rt::FileExists("bin\\xdg-open.out"));
}

TEST_F(ProcessTest, DocumentsGoToXdgOpenAsOneArgument) {
    // printf repeats its format for each argument, giving "1|target|" for one. The rename makes
    // the file appear complete, as AwaitFile reads it as soon as it exists.
    Script("bin/xdg-open", "printf '%s|' \"$#\" \"$@\" > \"$0.tmp\"\nmv \"$0.tmp\" \"$0.out\"\n");
    ScopedEnv path("PATH", ((dir / "bin") + ":/usr/bin:/bin").c_str());
    struct Case {
        const char* target;
        std::string handed;
    };
    // Only a target with a scheme before "://" is handed over as it is. "://nix" has none and
    // becomes a path with its double slash reduced to one, and a drive letter is just a folder
    // name below the program folder.
    const Case cases[] = {
        {"Hilfe.html", dir / "Hilfe.html"},
        {"-x --manual", dir / "-x --manual"},  // never an option: a document is an absolute path
        {"C:\\Programme\\x.html", dir / "C:/Programme/x.html"},
        {"://nix", dir / ":/nix"},
        {"https://forum.invalid/a b;c", "https://forum.invalid/a b;c"},
        {"svn+ssh://host/x", "svn+ssh://host/x"},
    };
    // The previous output is removed first, or AwaitFile would return the last case's text at
    // once.
    for (const Case& c : cases) {
        ::unlink((dir / "bin/xdg-open.out").c_str());
        EXPECT_TRUE(rt::OpenDocument(c.target)) << c.target;
        EXPECT_EQ(AwaitFile("bin/xdg-open.out"), "1|" + c.handed + "|") << c.target;
    }
}

TEST_F(ProcessTest, WithoutXdgOpenNothingIsHandedOver) {
    dir.MakeFolder("leer");
    ScopedEnv path("PATH", (dir / "leer").c_str());
    EXPECT_FALSE(rt::OpenDocument("Hilfe.html"));
}

}  // namespace
