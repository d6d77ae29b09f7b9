/*
 * Runs the whole update check against local version texts and compares the trace it leaves, line
 * by line. Check writes the prepared answers, points the harness settings at the test's own files
 * and addresses, calls CheckForUpdate and reads the trace back. An offer answered with yes must be
 * followed by an open line with the installer's address; the other outcomes leave a single box.
 */
#include "launcher/core/update_check.h"

#include <gtest/gtest.h>

#include "launcher/core/tests/trace_lines.h"
#include "runtime/core/harness.h"
#include "runtime/core/tests/temp_folder.h"
#include "runtime/download/tests/local_http_server.h"

namespace {

using launcher::testing::TraceLines;
using Lines = std::vector<std::string>;

// The trace is UTF-8: the byte FC in the program's own text appears here as C3 BC.
const std::string kNoUpdate = "msgbox\tInfo\tEs ist kein neues Update verf\xC3\xBCgbar.";
// The literal is split wherever a hex digit would follow an escape, since the compiler would
// otherwise take the b or f as part of the escape.
const std::string kFailed =
    "msgbox\tError\tUpdate\xC3\xBC"
    "berpr\xC3\xBC"
    "fung nicht m\xC3\xB6glich!";
const std::string kInstaller = "https://example.org/ZORVAK-Installation.zip";

std::string Offer(const std::string& line) {
    return "msgbox\tInfo\tEs ist ein neues Update (" + line + "), jetzt downloaden?";
}

class UpdateCheckTest : public ::testing::Test {
  protected:
    // Runs the check against the address with the given answers; the trace it left.
    Lines Check(const std::string& url, const std::string& answers = "") {
        dir.Write("answers.txt", answers);
        // Removed first, so the lines returned come from this check alone when one test runs
        // several.
        std::remove((dir / "trace.txt").c_str());
        rt::harness::Settings s;
        s.headless = true;
        s.traceFile = dir / "trace.txt";
        s.answersFile = dir / "answers.txt";
        s.updateUrl = url;
        s.installerUrl = kInstaller;
        rt::harness::SetForTests(s);
        launcher::CheckForUpdate();
        return TraceLines(dir / "trace.txt");
    }
    std::string VersionFile(const std::string& bytes) { return "file://" + dir.Write("Version.txt", bytes); }
    // The settings are shared by the whole process, so they go back to their defaults for the
    // tests that follow.
    void TearDown() override { rt::harness::SetForTests({}); }
    rt::testing::TempFolder dir;
};

TEST_F(UpdateCheckTest, OnlyTheOwnVersionExactlyOnTheFirstLineMeansNoUpdate) {
    struct Case {
        std::string text, answer;
        Lines trace;
    } cases[] = {
        {"1.67", "", {kNoUpdate}},
        {"1.67\r\n1.99\r\n", "", {kNoUpdate}},
        {"1.67\n", "", {kNoUpdate}},
        {"1.68\r\n", "yes", {Offer("1.68"), "open\t" + kInstaller}},
        {"1.66", "yes", {Offer("1.66"), "open\t" + kInstaller}},  // an older number counts as newer too
        {"1.67 \r\n", "no", {Offer("1.67 ")}},                    // the blank stays between the brackets
        {"", "yes", {Offer(""), "open\t" + kInstaller}},
        {"\r\n1.67", "no", {Offer("")}},
        {"2.0\xE4", "no", {Offer("2.0\xC3\xA4")}},  // Windows-1252 text
    };
    for (const Case& c : cases) EXPECT_EQ(Check(VersionFile(c.text), c.answer), c.trace) << c.text;
    EXPECT_EQ(launcher::VersionLine("1.7\r\nx"), "1.7");
}

TEST_F(UpdateCheckTest, AFailedDownloadGivesTheErrorBoxAndNothingElse) {
    // The body of gross.txt is one byte over 64 KiB and is expected to fail just like a missing
    // file, an unknown path or an ftp address.
    rt::testing::LocalHttpServer server({{"/gross.txt", {200, std::string(64 * 1024 + 1, '1'), ""}},
                                         {"/version.txt", {200, "1.70\r\n", ""}}});
    for (const std::string& url : {"file://" + dir.Path() + "fehlt.txt", server.Url("/fehlt.txt"),
                                   server.Url("/gross.txt"), std::string("ftp://127.0.0.1/version.txt")})
        EXPECT_EQ(Check(url, "yes"), Lines{kFailed}) << url;
    EXPECT_EQ(Check(server.Url("/version.txt"), "no"), Lines{Offer("1.70")});
}

}  // namespace
