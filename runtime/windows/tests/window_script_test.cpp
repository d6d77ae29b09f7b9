/*
 * Checks that well-formed script lines come back as actions with their fields filled in, that text
 * is converted to Windows-1252, and that a malformed line is dropped without stopping the lines
 * after it. The parser works on a string alone, so no window or Qt application is needed here.
 */
#include "runtime/windows/window_script.h"

#include <gtest/gtest.h>

namespace {

using rt::win::ParseWindowScript;
using rt::win::WindowAction;
using Kind = WindowAction::Kind;

TEST(WindowScriptTest, EveryFormReadsItsFields) {
    // The doubled blank must survive, since the text is the raw rest of the line, and the last
    // line must read as a dump although it ends in CR LF.
    auto actions = ParseWindowScript(
        "click 203\nmenu 12\ntext 611 Hallo  Welt\\nZeile 2\nselect 202 -1\ncheck 5 1\nslider 401 -7\n"
        "mouse 400 -30 left\nmouse 1 2 right\nmouse 3 4 none\nclose\nwait 3\ndump\r\n");
    ASSERT_EQ(actions.size(), 12u);
    EXPECT_EQ(actions[0].kind, Kind::Click);
    EXPECT_EQ(actions[0].id, 203);
    EXPECT_EQ(actions[1].kind, Kind::Menu);
    EXPECT_EQ(actions[2].kind, Kind::Text);
    EXPECT_EQ(actions[2].id, 611);
    EXPECT_EQ(actions[2].text, "Hallo  Welt\nZeile 2");
    EXPECT_EQ(actions[3].value, -1);
    EXPECT_EQ(actions[4].value, 1);
    EXPECT_EQ(actions[5].value, -7);
    EXPECT_EQ(actions[6].kind, Kind::Mouse);
    EXPECT_EQ(actions[6].value, 400);
    EXPECT_EQ(actions[6].y, -30);
    EXPECT_TRUE(actions[6].left);
    EXPECT_FALSE(actions[6].right);
    EXPECT_TRUE(actions[7].right);
    EXPECT_FALSE(actions[8].left || actions[8].right);
    EXPECT_EQ(actions[9].kind, Kind::Close);
    EXPECT_EQ(actions[10].value, 3);
    EXPECT_EQ(actions[11].kind, Kind::Dump);
}

TEST(WindowScriptTest, TextIsUtf8AndBecomesWindows1252) {
    auto actions = ParseWindowScript("text 1 W\xC3\xBCste\n");
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].text, "W\xFCste");
}

TEST(WindowScriptTest, BadLinesAreSkipped) {
    for (const char* line : {"click", "click x", "click 1 2", "menu", "select 1", "select 1 -2", "check 1 2",
                             "slider 1 x", "mouse 1 2", "mouse 1 2 middle", "mouse 1 2000000 left", "wait -1",
                             "wait 100001", "close now", "jump 3", "click 99999999999", "click 1.5"}) {
        EXPECT_TRUE(ParseWindowScript(line).empty()) << line;
    }
    // The two bad lines and the empty one give nothing; "click 1" and the unterminated "close"
    // remain.
    EXPECT_EQ(ParseWindowScript("bad\n\nclick 1\nworse\nclose").size(), 2u);
    // The line is 4006 characters long, six over the limit.
    EXPECT_TRUE(ParseWindowScript("click " + std::string(rt::win::kMaxWindowScriptLine, '1')).empty());
}

}  // namespace
