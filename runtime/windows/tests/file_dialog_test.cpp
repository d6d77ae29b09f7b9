/*
 * Makes four headless dialog calls against three prepared answers, then compares the returned
 * paths and the trace.
 */
#include "runtime/windows/file_dialog.h"

#include <gtest/gtest.h>

#include "runtime/core/harness.h"
#include "runtime/core/tests/temp_folder.h"

namespace {

using rt::win::DialogKind;

TEST(FileDialogTest, HeadlessDialogsAreTracedAndTakePathAnswersInOrder) {
    rt::testing::TempFolder dir;
    // Answers are UTF-8 on disk, but the third comes back in Windows-1252 and without its trailing
    // blanks.
    dir.Write("answers.txt", "path /tmp/a b.karte\nok\npath W\xC3\xBCste.bmp  \n");
    rt::harness::Settings s;
    s.headless = true;
    s.traceFile = dir / "trace.txt";
    s.answersFile = dir / "answers.txt";
    rt::harness::SetForTests(s);

    // The literal is split after \xD6 because a hex escape would swallow the following "ff" as
    // more digits.
    EXPECT_EQ(rt::win::FileDialog(DialogKind::Open,
                                  "\xD6"
                                  "ffnen ...",
                                  "DATEN\\*.karte", "x | *.karte"),
              "/tmp/a b.karte");
    EXPECT_EQ(rt::win::FileDialog(DialogKind::Save, "Speichern ...", "", ""), "");  // "ok" cancels
    EXPECT_EQ(rt::win::FileDialog(DialogKind::Folder, "F", "", ""), "W\xFCste.bmp");
    EXPECT_EQ(rt::win::FileDialog(DialogKind::Open, "Leer", "", ""), "");  // none left
    EXPECT_EQ(dir.Read("trace.txt"),
              "dialog\topen\t\xC3\x96"
              "ffnen ...\ndialog\tsave\tSpeichern ...\ndialog\tfolder\tF\n"
              "dialog\topen\tLeer\n");
    // The settings outlive the test, so they are put back to their defaults.
    rt::harness::SetForTests({});
}

}  // namespace
