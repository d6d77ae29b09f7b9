/*
 * Checks how the harness turns environment variables into settings, and what the harness then does
 * with them: tracing, scripted answers, flip counting and ending the process. The first group of
 * tests goes through WithVariable, which sets one variable and reads the environment back. The
 * second group skips the environment and hands a Settings value to SetForTests, with trace and
 * answers files in a temporary folder. Environment and harness state both belong to the whole
 * process, so helpers and fixture put them back to a known state around a test.
 */
#include "runtime/core/harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/program_end.h"
#include "runtime/core/tests/temp_folder.h"

namespace {

namespace harness = rt::harness;
using Ints = std::vector<int32_t>;

// These variables are cleared before the environment is read. A variable that ReadEnvironment
// looks at but that is absent from this list would leak in from the shell running the tests and
// could change the expected defaults.
const char* const kVariables[] = {
    "ZORVAK_HEADLESS", "ZORVAK_X11",  "ZORVAK_FAST",       "ZORVAK_TRACE",         "ZORVAK_ANSWERS",
    "ZORVAK_INPUT",    "ZORVAK_SEED", "ZORVAK_EXIT_AFTER", "ZORVAK_SHOT_AT",       "ZORVAK_AUTOSTART",
    "ZORVAK_SAVE_AT",  "ZORVAK_PORT", "ZORVAK_UPDATE_URL", "ZORVAK_INSTALLER_URL", "ZORVAK_FORUM_URL"};

// The settings that one variable with one value gives, all others unset.
harness::Settings WithVariable(const char* name, const char* value) {
    // Clearing comes first, so the result depends on the one variable set below and not on the
    // caller's shell or an earlier test.
    for (const char* v : kVariables) ::unsetenv(v);
    ::setenv(name, value, 1);
    // The settings are read while the variable is still set. They are returned by value, so
    // unsetting it afterwards does not touch them.
    harness::Settings s = harness::ReadEnvironment();
    ::unsetenv(name);
    return s;
}

TEST(HarnessEnvironment, NothingSetGivesTheDefaults) {
    for (const char* v : kVariables) ::unsetenv(v);
    harness::Settings s = harness::ReadEnvironment();
    EXPECT_FALSE(s.headless || s.x11 || s.fast);
    EXPECT_TRUE(s.traceFile.empty() && s.answersFile.empty() && s.inputFile.empty() && s.autostart.empty());
    EXPECT_FALSE(s.seed);
    EXPECT_EQ(s.exitAfter, 0);
    EXPECT_TRUE(s.shotAt.empty() && s.saveAt.empty());
    // The number table further down counts on this default: a port it expects to be refused shows
    // up as 6077.
    EXPECT_EQ(s.port, 6077);
    EXPECT_TRUE(s.updateUrl.empty() && s.installerUrl.empty() && s.forumUrl.empty());
}

// A switch compares the whole text with "1". It is not read as a number or a prefix, so "11", " 1"
// and "true" leave it off, just like an empty value.
TEST(HarnessEnvironment, SwitchesAreOnOnlyForOne) {
    struct Case {
        const char* value;
        bool on;
    };
    const Case cases[] = {{"1", true},     {"0", false},  {"", false},  {"yes", false},
                          {"true", false}, {"11", false}, {" 1", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(WithVariable("ZORVAK_HEADLESS", c.value).headless, c.on) << c.value;
        EXPECT_EQ(WithVariable("ZORVAK_X11", c.value).x11, c.on) << c.value;
        EXPECT_EQ(WithVariable("ZORVAK_FAST", c.value).fast, c.on) << c.value;
    }
}

// The same text goes through three variables with different ranges: the seed takes 0 to
// 4294967295, the exit count up to 2147483647, the port 1 to 65535. So "65536" is a valid seed and
// exit count but leaves the port at 6077, and "2147483648" is valid as a seed alone. A leading
// plus is accepted, while a blank, a minus or trailing text refuses the whole value. Refused
// numbers are not clamped.
TEST(HarnessEnvironment, NumbersOutsideTheirRangeOrNotNumbersKeepTheDefault) {
    struct Case {
        const char* value;
        std::optional<uint32_t> seed;
        int32_t exitAfter;
        int32_t port;
    };
    const Case cases[] = {
        {"42", 42u, 42, 42},
        {"0", 0u, 0, 6077},
        {"+7", 7u, 7, 7},
        {"65535", 65535u, 65535, 65535},
        {"65536", 65536u, 65536, 6077},
        {"2147483647", 2147483647u, 2147483647, 6077},
        {"2147483648", 2147483648u, 0, 6077},
        {"4294967295", 4294967295u, 0, 6077},
        {"4294967296", std::nullopt, 0, 6077},
        {"99999999999999999999", std::nullopt, 0, 6077},
        {"-1", std::nullopt, 0, 6077},
        {"", std::nullopt, 0, 6077},
        {"-", std::nullopt, 0, 6077},
        {"12x", std::nullopt, 0, 6077},
        {" 12", std::nullopt, 0, 6077},
        {"0x10", std::nullopt, 0, 6077},
        {"1e3", std::nullopt, 0, 6077},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithVariable("ZORVAK_SEED", c.value).seed, c.seed) << c.value;
        EXPECT_EQ(WithVariable("ZORVAK_EXIT_AFTER", c.value).exitAfter, c.exitAfter) << c.value;
        EXPECT_EQ(WithVariable("ZORVAK_PORT", c.value).port, c.port) << c.value;
    }
}

// The text is split at commas and an entry that is no positive int32 is dropped without spoiling
// its neighbours: "3,,x,-2,0,7" leaves 3 and 7. In "1 ,2" the blank makes the first entry invalid,
// so 2 remains. Entries are neither sorted nor freed of duplicates, as "9,2,9" shows, and
// 2147483648 is dropped rather than clamped.
TEST(HarnessEnvironment, ListsKeepTheirPositiveNumbersInOrder) {
    struct Case {
        const char* value;
        Ints want;
    };
    const Case cases[] = {
        {"1,5,10", {1, 5, 10}}, {"7", {7}},    {"3,,x,-2,0,7", {3, 7}}, {"5,", {5}}, {",", {}}, {"", {}},
        {"9,2,9", {9, 2, 9}},   {"1 ,2", {2}}, {"2147483648,4", {4}},   {"abc", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithVariable("ZORVAK_SHOT_AT", c.value).shotAt, c.want) << c.value;
        EXPECT_EQ(WithVariable("ZORVAK_SAVE_AT", c.value).saveAt, c.want) << c.value;
    }
}

// Blanks, slashes and relative names come through unchanged; nothing is trimmed or resolved while
// the environment is read.
TEST(HarnessEnvironment, TextsAreTakenAsTheyStand) {
    EXPECT_EQ(WithVariable("ZORVAK_TRACE", "/tmp/a b/trace.txt").traceFile, "/tmp/a b/trace.txt");
    EXPECT_EQ(WithVariable("ZORVAK_ANSWERS", "answers").answersFile, "answers");
    EXPECT_EQ(WithVariable("ZORVAK_INPUT", "in.txt").inputFile, "in.txt");
    EXPECT_EQ(WithVariable("ZORVAK_AUTOSTART", "Mission/Die Oase").autostart, "Mission/Die Oase");
    EXPECT_EQ(WithVariable("ZORVAK_UPDATE_URL", "http://127.0.0.1:8/v.txt").updateUrl,
              "http://127.0.0.1:8/v.txt");
    EXPECT_EQ(WithVariable("ZORVAK_INSTALLER_URL", "http://x/i").installerUrl, "http://x/i");
    EXPECT_EQ(WithVariable("ZORVAK_FORUM_URL", "http://x/f").forumUrl, "http://x/f");
}

// The vectors are compared whole, so this fixes both the members and their order. Variables such
// as ZORVAK_TRACE or ZORVAK_SEED do not belong to the list, and a new script variable has to be
// added here too.
TEST(HarnessEnvironment, ScriptedInputIsNotInherited) {
    EXPECT_EQ(harness::ScriptOnlyVariables(),
              (std::vector<std::string>{"ZORVAK_INPUT", "ZORVAK_ANSWERS", "ZORVAK_SHOT_AT",
                                        "ZORVAK_AUTOSTART", "ZORVAK_SAVE_AT"}));
}

// Gives a test its own folder and points the harness at two files in it. Neither file exists after
// SetUp. Tests write answers.txt afterwards and still get its lines, so the harness must not read
// the answers as early as SetForTests.
class HarnessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        settings.traceFile = dir / "trace.txt";
        settings.answersFile = dir / "answers.txt";
        harness::SetForTests(settings);
    }
    // Default settings replace the ones naming files in this test's folder, so a later test does
    // not trace into a folder that is gone.
    void TearDown() override { harness::SetForTests({}); }

    rt::testing::TempFolder dir;
    harness::Settings settings;
};

// Trace takes Windows-1252 text and writes UTF-8: byte FC becomes C3 BC and 80 becomes E2 82 AC.
// TraceUtf8 passes its bytes on, so text that is already UTF-8 is not converted twice. A line
// feed, with or without a carriage return, turns into a backslash and an n, and a tab inside a
// field into a blank, which keeps one call on one line and its fields countable. An empty last
// field still leaves its tab.
TEST_F(HarnessTest, TraceWritesTabSeparatedUtf8LinesWithEscapedLineFeeds) {
    EXPECT_TRUE(harness::Tracing());
    harness::Trace({"msgbox", "HINWEIS", "Da sie zum ersten mal\nm\xFCssen\r\nbitte\tnicht"});
    harness::Trace({"sound", "5002", "100", "-3"});
    harness::Trace({"open", "C:\\Spiele\\n\x80"});  // backslashes stay as they are
    harness::TraceUtf8({"start", "/tmp/gr\xC3\xBC\xC3\x9F/ZORVAK", ""});
    harness::Trace({"exit"});
    EXPECT_EQ(dir.Read("trace.txt"),
              "msgbox\tHINWEIS\tDa sie zum ersten mal\\nm\xC3\xBCssen\\nbitte nicht\n"
              "sound\t5002\t100\t-3\n"
              "open\tC:\\Spiele\\n\xE2\x82\xAC\n"
              "start\t/tmp/gr\xC3\xBC\xC3\x9F/ZORVAK\t\n"
              "exit\n");
}

TEST_F(HarnessTest, TraceAppendsToWhatIsThereAndNeedsAFile) {
    dir.Write("trace.txt", "earlier\n");
    harness::Trace({"game", "Mission/Oase", "12"});
    EXPECT_EQ(dir.Read("trace.txt"), "earlier\ngame\tMission/Oase\t12\n");

    // Without a trace file Tracing is false and Trace drops its line; the earlier file must stay
    // as it was.
    harness::SetForTests({});
    EXPECT_FALSE(harness::Tracing());
    harness::Trace({"lost"});
    EXPECT_EQ(dir.Read("trace.txt"), "earlier\ngame\tMission/Oase\t12\n");

    // The folder "fehlt" does not exist, so the file cannot be opened. The test passes if the call
    // simply returns.
    harness::Settings bad;
    bad.traceFile = dir / "fehlt/trace.txt";
    harness::SetForTests(bad);
    harness::Trace({"nowhere"});  // a trace that cannot be written is no failure of the program
}

// Line ends and trailing blanks are cut and blank lines skipped, so "no  " answers "no" and the
// line of three blanks gives nothing. The last line counts without a line end. The file is UTF-8
// but answers come out in Windows-1252: C3 A4 turns into E4.
TEST_F(HarnessTest, AnswersComeInFileOrderAndStartAgainAfterSetForTests) {
    dir.Write("answers.txt", "yes\r\n\nno  \n   \ncancel\npath /tmp/Spielst\xC3\xA4nde/a.karte\nok");
    EXPECT_EQ(harness::NextAnswer(), "yes");
    EXPECT_EQ(harness::NextAnswer(), "no");
    EXPECT_EQ(harness::NextAnswer(), "cancel");
    EXPECT_EQ(harness::NextAnswer(), "path /tmp/Spielst\xE4nde/a.karte");  // Windows-1252 inside
    EXPECT_EQ(harness::NextAnswer(), "ok");
    // Asked twice to show that the list does not wrap round once it is used up.
    EXPECT_EQ(harness::NextAnswer(), std::nullopt);
    EXPECT_EQ(harness::NextAnswer(), std::nullopt);

    // The settings are the same as before, so it is the call itself that rewinds to the first
    // answer.
    harness::SetForTests(settings);
    EXPECT_EQ(harness::NextAnswer(), "yes");
}

// Covers two ways of having no answers: a path whose file was never written, and no path at all.
TEST_F(HarnessTest, MissingAnswersFileGivesNoAnswers) {
    EXPECT_EQ(harness::NextAnswer(), std::nullopt);
    harness::SetForTests({});
    EXPECT_EQ(harness::NextAnswer(), std::nullopt);
}

// CountFlip adds one and returns the new number, so the first flip is 1 and 0 means none yet.
// ShotWanted and SaveWanted judge the number passed in, not the counter, which is why the loop can
// ask about 0 to 6 after two flips. SetForTests puts the counter back to 0.
TEST_F(HarnessTest, FlipsCountFromOneAndPickShotsAndSaves) {
    settings.shotAt = {2, 5};
    settings.saveAt = {3};
    harness::SetForTests(settings);
    EXPECT_EQ(harness::FlipsDone(), 0);
    EXPECT_EQ(harness::CountFlip(), 1);
    EXPECT_EQ(harness::CountFlip(), 2);
    EXPECT_EQ(harness::FlipsDone(), 2);
    Ints shots, saves;
    for (int32_t n = 0; n <= 6; ++n) {
        if (harness::ShotWanted(n)) shots.push_back(n);
        if (harness::SaveWanted(n)) saves.push_back(n);
    }
    EXPECT_EQ(shots, (Ints{2, 5}));
    EXPECT_EQ(saves, (Ints{3}));
    harness::SetForTests(settings);
    EXPECT_EQ(harness::FlipsDone(), 0);
}

// EXPECT_EXIT runs its statement in a child process, so the test survives the exit and can read
// what the child left in the trace file. With a handler set, RequestExit leaves the ending to it:
// "handler" is traced first, then the exit line with the code given to EndProcess.
TEST_F(HarnessTest, RequestExitGoesThroughTheProgramsEndRoutine) {
    harness::SetExitHandler([] {
        harness::Trace({"handler"});
        rt::EndProcess(3);
    });
    EXPECT_EXIT(harness::RequestExit(), ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(dir.Read("trace.txt"), "handler\nexit\t3\n");

    // Without a handler RequestExit ends the process itself with code 0 and still writes the exit
    // line. Clearing it also keeps this lambda away from later tests.
    harness::SetExitHandler(nullptr);
    EXPECT_EXIT(harness::RequestExit(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(dir.Read("trace.txt"), "handler\nexit\t3\nexit\t0\n");
}

}  // namespace
