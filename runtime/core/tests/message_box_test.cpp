#include "runtime/core/message_box.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/core/harness.h"
#include "runtime/core/tests/temp_folder.h"

namespace {

using rt::BoxButtons;
using rt::BoxResult;

int backendCalls = 0;
// Answers No because No is not the default of any button set tested here, so a returned No cannot
// be mistaken for a fallback.
BoxResult CountingBackend(std::string_view, std::string_view, BoxButtons) {
    ++backendCalls;
    return BoxResult::No;
}

class MessageBoxTest : public ::testing::Test {
  protected:
    // Has to run before the first box of a test. It also zeroes the call counter, so the count
    // covers just the boxes shown after it.
    void Use(bool headless, std::string_view answers) {
        dir.Write("answers.txt", answers);
        rt::harness::Settings s;
        s.headless = headless;
        s.traceFile = dir / "trace.txt";
        s.answersFile = dir / "answers.txt";
        rt::harness::SetForTests(s);
        backendCalls = 0;
    }
    void TearDown() override {
        // Leaving the backend in place would break the test that relies on there being none.
        rt::SetMessageBoxBackend(nullptr);
        rt::harness::SetForTests({});
    }
    rt::testing::TempFolder dir;
};

TEST_F(MessageBoxTest, HeadlessBoxesAreTracedAndTakeTheAnswersInOrder) {
    rt::SetMessageBoxBackend(CountingBackend);
    Use(true, "no\ncancel\nno\nok\nno\ncancel\nyes\npath /tmp\nweiter\n");
    struct Case {
        BoxButtons buttons;
        BoxResult want;
    };
    // A box takes one answer from the file even if that answer does not fit its buttons. The fifth
    // box uses up "no" and falls back to OK, so the sixth sees "cancel" and not "no" again. Nine
    // answers serve twelve boxes; the last three get their defaults, which are Yes or OK depending
    // on the buttons.
    const Case cases[] = {
        {BoxButtons::YesNo, BoxResult::No},         // "no"
        {BoxButtons::OkCancel, BoxResult::Cancel},  // "cancel"
        {BoxButtons::YesNoCancel, BoxResult::No},   // "no"
        {BoxButtons::Ok, BoxResult::Ok},            // "ok"
        {BoxButtons::Ok, BoxResult::Ok},            // "no" does not fit an OK box: its default
        {BoxButtons::YesNo, BoxResult::Yes},        // "cancel" does not fit: Yes
        {BoxButtons::OkCancel, BoxResult::Ok},      // "yes" does not fit: OK
        {BoxButtons::YesNoCancel, BoxResult::Yes},  // a dialog's answer: default
        {BoxButtons::OkCancel, BoxResult::Ok},      // no answer at all: default
        {BoxButtons::YesNo, BoxResult::Yes},        // none left
        {BoxButtons::OkCancel, BoxResult::Ok},      // none left
        {BoxButtons::YesNoCancel, BoxResult::Yes},  // none left
    };
    for (const Case& c : cases) EXPECT_EQ(rt::ShowMessageBox("Info", "Text", c.buttons), c.want);
    // A backend is installed, yet headless mode goes past it.
    EXPECT_EQ(backendCalls, 0);
}

TEST_F(MessageBoxTest, TheTraceLineHoldsTitleAndTextWithEscapedLineFeeds) {
    Use(true, "");
    // Quotes, double blanks and backslashes must reach the trace unchanged; the second box covers
    // the line feed and the change from Windows-1252 to UTF-8.
    rt::ShowMessageBox("XQ_VT_Procedure",
                       "! FEHLER !  Datei \"BMP\\ICON\\50a.bmp\" konnte nicht geladen werden!");
    rt::ShowMessageBox("HINWEIS",
                       "Da sie zum ersten mal des Programm starten,\nm\xFC"
                       "ssen zuerst");
    EXPECT_EQ(
        dir.Read("trace.txt"),
        "msgbox\tXQ_VT_Procedure\t! FEHLER !  Datei \"BMP\\ICON\\50a.bmp\" konnte nicht geladen werden!\n"
        "msgbox\tHINWEIS\tDa sie zum ersten mal des Programm starten,\\nm\xC3\xBCssen zuerst\n");
}

// The user answers a shown box, not the answers file; the trace still has it, as it would an answered one.
TEST_F(MessageBoxTest, AShownBoxGoesToTheBackendAndIsTraced) {
    rt::SetMessageBoxBackend(CountingBackend);
    Use(false, "yes\n");
    EXPECT_EQ(rt::ShowMessageBox("Info", "Frage", BoxButtons::YesNo), BoxResult::No);
    EXPECT_EQ(backendCalls, 1);
    EXPECT_EQ(dir.Read("trace.txt"), "msgbox\tInfo\tFrage\n");
}

TEST_F(MessageBoxTest, WithoutABackendABoxIsTracedAndAnsweredAsIfHeadless) {
    // Headless is off here, so the missing backend alone sends the box to the answers file. The
    // first box takes "no", the second finds nothing left and gets Yes, and both are traced.
    Use(false, "no\n");
    EXPECT_EQ(rt::ShowMessageBox("Info", "Frage", BoxButtons::YesNo), BoxResult::No);
    EXPECT_EQ(rt::ShowMessageBox("Info", "Frage", BoxButtons::YesNo), BoxResult::Yes);
    EXPECT_EQ(dir.Read("trace.txt"), "msgbox\tInfo\tFrage\nmsgbox\tInfo\tFrage\n");
}

}  // namespace
