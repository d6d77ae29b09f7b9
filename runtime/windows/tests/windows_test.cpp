#include "runtime/windows/windows.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/core/harness.h"
#include "runtime/core/message_box.h"
#include "runtime/core/tests/temp_folder.h"

namespace {

namespace win = rt::win;
using win::Event;
using win::GadgetKind;

class WindowsTest : public ::testing::Test {
  protected:
    // A small window: a tab panel with two options on its first page, a digits field, a text area, a combo,
    // a list, a slider, two labels under one id and a button.
    void Start(std::string_view script) {
        dir.Write("input.txt", script);
        rt::harness::Settings s;
        s.headless = true;
        s.traceFile = dir / "trace.txt";
        s.inputFile = dir / "input.txt";
        rt::harness::SetForTests(s);
        win::StartWindows();
        win::OpenWindow("Probe", 400, 300);
        win::AddMenu("Datei");
        win::AddMenuItem(11, "Neu");
        win::AddGadget(GadgetKind::TabPanel, 1, {0, 0, 200, 100}, "");
        win::AddItem(1, "Eins");
        win::AddItem(1, "Zwei");
        win::UseTabPage(1, 0);
        win::AddGadget(GadgetKind::Option, 101, {0, 0, 80, 20}, "A");
        win::AddGadget(GadgetKind::Option, 102, {0, 20, 80, 20}, "B");
        win::UseWindowArea();
        win::GadgetStyle digits;
        digits.digitsOnly = true;
        digits.maxLength = 5;
        win::AddGadget(GadgetKind::TextField, 221, {210, 0, 50, 20}, "0", digits);
        win::AddGadget(GadgetKind::TextArea, 611, {210, 30, 100, 50}, "");
        win::AddGadget(GadgetKind::ComboBox, 211, {0, 110, 60, 20}, "");
        for (const char* t : {"1", "2", "3"}) win::AddItem(211, t);
        win::SetState(211, 0);
        win::AddGadget(GadgetKind::ListView, 202, {0, 140, 200, 100}, "");
        win::SetColumns(202, {{"a", 30}, {"b", 30}});
        win::AddRow(202, {"x", "1"});
        win::AddRow(202, {"y", "2"});
        win::AddGadget(GadgetKind::Slider, 401, {210, 110, 100, 20}, "");
        win::SetRange(401, 40, 160);
        win::SetState(401, 50);
        win::AddGadget(GadgetKind::Label, 400, {210, 140, 40, 20}, "Breite");
        win::AddGadget(GadgetKind::Label, 400, {210, 160, 40, 20}, "H\xF6he");
        win::AddGadget(GadgetKind::Button, 203, {210, 190, 60, 20}, "L\xF6schen");
        win::ShowWindow();
    }
    void TearDown() override {
        win::StopWindows();
        rt::harness::SetForTests({});
    }
    // A canvas at (100, 50) of the area, 60 x 40.
    static QWidget* AddView() {
        win::AddGadget(GadgetKind::Canvas, 5, {100, 50, 60, 40}, "");
        for (QWidget* w : QApplication::allWidgets())
            if (w->geometry() == QRect(100, 50, 60, 40)) return w;
        return nullptr;
    }
    // The left button's press or release at a point of the view. Qt's events of one device share their
    // point, so each is made as it is sent.
    static void SendLeft(QWidget* view, QEvent::Type type, QPointF at) {
        QMouseEvent e(type, at, view->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    }
    rt::testing::TempFolder dir;
};

TEST_F(WindowsTest, ScriptedActionsChangeTheGadgetsAndGiveOneEventEach) {
    Start(
        "click 102\ntext 221 12a34567\ntext 611 eins\\nzwei\nselect 211 2\nselect 202 1\nslider 401 500\n"
        "select 1 1\nclick 203\nmenu 11\nmouse 390 45 left\nclick 999\nwait 2\nclose\n");
    // Each call both drives and checks: with the queue empty, WaitEvent applies the next script
    // action and returns the event it gave. State read after a call is therefore the state right
    // after that action.
    auto expect = [](Event::Kind kind, int32_t id) {
        Event e = win::WaitEvent();
        EXPECT_EQ(e.kind, kind);
        EXPECT_EQ(e.id, id);
    };
    expect(Event::Kind::Gadget, 102);
    EXPECT_EQ(win::State(102), 1);
    // Both options sit on the same page, so checking 102 clears 101, and that clearing gives no
    // event of its own.
    EXPECT_EQ(win::State(101), 0);
    expect(Event::Kind::Gadget, 221);
    EXPECT_EQ(win::Text(221), "12345");  // typed: no letters, at most five characters
    expect(Event::Kind::Gadget, 611);
    // The script's "\n" is a line feed in the widget and is read back as CR LF.
    EXPECT_EQ(win::Text(611), "eins\r\nzwei");
    expect(Event::Kind::Gadget, 211);
    EXPECT_EQ(win::Text(211), "3");
    expect(Event::Kind::Gadget, 202);
    EXPECT_EQ(win::State(202), 1);
    EXPECT_EQ(win::Cell(202, 1, 0), "y");
    expect(Event::Kind::Gadget, 401);
    EXPECT_EQ(win::State(401), 160);  // the slider keeps its range
    expect(Event::Kind::Gadget, 1);
    EXPECT_EQ(win::State(1), 1);
    expect(Event::Kind::Gadget, 203);
    expect(Event::Kind::Menu, 11);
    expect(Event::Kind::Other, 0);
    win::Pointer p = win::PointerState();
    EXPECT_EQ(p.x, 390);
    EXPECT_EQ(p.y, 45);
    EXPECT_TRUE(p.left);
    EXPECT_FALSE(p.right);
    // "click 999" names no gadget and gives nothing.
    expect(Event::Kind::Other, 0);
    // The two events here come from "wait 2", which gives one Other event for each poll.
    expect(Event::Kind::Other, 0);
    expect(Event::Kind::Close, 0);
}

TEST_F(WindowsTest, ProgramChangesGiveNoEvents) {
    Start("close\n");
    // The setters hold back the widgets' signals. If one of them let a signal through, a Gadget
    // event would stand in the queue before the scripted close.
    win::SetState(102, 1);
    win::SetText(221, "7");
    win::SetState(202, 0);
    win::SetRow(202, 0, {"z", "9"});
    win::RemoveRow(202, 1);
    win::SetState(401, 100);
    win::SetState(1, 1);
    EXPECT_EQ(win::WaitEvent().kind, Event::Kind::Close);
    EXPECT_EQ(win::ItemCount(202), 1);
    EXPECT_EQ(win::Cell(202, 0, 1), "9");
    // Row 3 does not exist, and such a cell reads as empty text.
    EXPECT_EQ(win::Cell(202, 3, 0), "");
    win::ClearRows(202);
    EXPECT_EQ(win::State(202), -1);
}

// Options exclude each other within their tab page or within the window area, and a scripted click is the
// user's: a selected option stays selected, a disabled one takes no click.
TEST_F(WindowsTest, AClickSelectsAnOptionWithinItsOwnGroupOnly) {
    Start("click 101\nclick 301\nclick 302\nclick 302\nclick 301\nclick 102\nclick 302\nclose\n");
    win::AddGadget(GadgetKind::Option, 301, {210, 220, 80, 20}, "S");
    win::AddGadget(GadgetKind::Option, 302, {210, 240, 80, 20}, "M");
    struct Step {
        int32_t clicked, s101, s102, s301, s302;
    };
    const Step steps[] = {{101, 1, 0, 0, 0}, {301, 1, 0, 1, 0}, {302, 1, 0, 0, 1},
                          {302, 1, 0, 0, 1}, {301, 1, 0, 1, 0}, {102, 0, 1, 1, 0}};
    for (const Step& step : steps) {
        const Event e = win::WaitEvent();
        EXPECT_EQ(e.kind, Event::Kind::Gadget);
        EXPECT_EQ(e.id, step.clicked);
        EXPECT_EQ((std::vector<int32_t>{win::State(101), win::State(102), win::State(301), win::State(302)}),
                  (std::vector<int32_t>{step.s101, step.s102, step.s301, step.s302}))
            << "after clicking " << step.clicked;
    }
    win::Enable(302, false);
    EXPECT_EQ(win::WaitEvent().kind, Event::Kind::Close);
    EXPECT_EQ(win::State(301), 1);
    EXPECT_EQ(win::State(302), 0);
    // The program may clear the selected option, leaving none.
    win::SetState(301, 0);
    EXPECT_EQ(win::State(301) + win::State(302), 0);
    win::SetState(302, 1);
    EXPECT_EQ(win::State(301), 0);
    EXPECT_EQ(win::State(302), 1);
}

// A quick click reaches Qt as a press and a release together; each event shows the pointer as it was.
TEST_F(WindowsTest, EachMouseEventBringsThePointerAsItWasThen) {
    Start("");
    QWidget* view = AddView();
    ASSERT_NE(view, nullptr);
    SendLeft(view, QEvent::MouseButtonPress, QPointF(10, 20));
    SendLeft(view, QEvent::MouseButtonRelease, QPointF(30, 5));
    // A widget that leaves the press to its parent may bring it twice; each time as it was.
    std::vector<win::Pointer> seen;
    do {
        EXPECT_EQ(win::WaitEvent().kind, Event::Kind::Other);
        seen.push_back(win::PointerState());
    } while (seen.back().left && seen.size() < 5);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_TRUE(seen.front().left);
    EXPECT_EQ(seen.front().x, 110);
    EXPECT_EQ(seen.front().y, 70);
    EXPECT_FALSE(seen.back().left);
    EXPECT_EQ(seen.back().x, 130);
    EXPECT_EQ(seen.back().y, 55);
}

TEST_F(WindowsTest, DumpTracesEveryGadgetAndAnIdGivenTwiceActsOnBoth) {
    Start("dump\nclose\n");
    // Must come before WaitEvent, since the scripted dump runs inside that call and traces the
    // gadgets as they are then.
    win::Enable(400, false);
    EXPECT_FALSE(win::Enabled(400));
    EXPECT_EQ(win::Text(400), "Breite");  // the first of the id
    EXPECT_EQ(win::WaitEvent().kind, Event::Kind::Close);
    // The fields are id, kind, text and state, in the order the gadgets were added. List rows are
    // joined by a line feed, which the trace shows as "\n", with "|" between cells; -1 means no
    // row is selected. The labels' bytes 0xF6 come out as UTF-8.
    EXPECT_EQ(dir.Read("trace.txt"),
              "gadget\t1\ttabs\tEins\t0\n"
              "gadget\t101\toption\tA\t0\n"
              "gadget\t102\toption\tB\t0\n"
              "gadget\t221\ttext\t0\t0\n"
              "gadget\t611\ttextarea\t\t0\n"
              "gadget\t211\tcombo\t1\t0\n"
              "gadget\t202\tlist\tx|1\\ny|2\t-1\n"
              "gadget\t401\tslider\t50\t50\n"
              "gadget\t400\tlabel\tBreite\t0,disabled\n"
              "gadget\t400\tlabel\tH\xC3\xB6he\t0,disabled\n"
              "gadget\t203\tbutton\tL\xC3\xB6schen\t0\n");
}

TEST_F(WindowsTest, CanvasHasTheGadgetsSize) {
    Start("close\n");
    win::AddGadget(GadgetKind::Canvas, 5, {0, 0, 60, 40}, "");
    EXPECT_EQ(win::CanvasImage(5).width(), 60);
    EXPECT_EQ(win::CanvasImage(5).height(), 40);
    // An id without a canvas gives a null image.
    EXPECT_TRUE(win::CanvasImage(6).isNull());
}

TEST_F(WindowsTest, TheUsersMouseAndCloseBoxAreWindowMessages) {
    Start("");
    QWidget* view = AddView();
    ASSERT_NE(view, nullptr);
    SendLeft(view, QEvent::MouseButtonPress, QPointF(10, 20));
    Event e = win::WaitEvent();
    EXPECT_EQ(e.kind, Event::Kind::Other);
    win::Pointer p = win::PointerState();
    EXPECT_EQ(p.x, 110);
    EXPECT_EQ(p.y, 70);
    EXPECT_TRUE(p.left);
    EXPECT_FALSE(p.right);
    // The close box; Qt may first hand the pressed view its release.
    view->window()->close();
    Event closed = win::WaitEvent();
    for (int i = 0; i < 3 && closed.kind == Event::Kind::Other; ++i) closed = win::WaitEvent();
    EXPECT_EQ(closed.kind, Event::Kind::Close);
    EXPECT_TRUE(view->window()->isVisible());  // the program decides
}

// A real box (not headless) shows a downloaded or read text as it stands, markup included.
TEST(WindowsBoxTest, ABoxShowsItsTextAsPlainText) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    rt::harness::SetForTests({});
    win::StartWindows();
    QString shownText;
    Qt::TextFormat format = Qt::AutoText;
    // ShowMessageBox blocks until the box is answered, so the answer is set up beforehand: the
    // timer fires inside the box's own event loop, reads the box and clicks No.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        format = box->textFormat();
        box->button(QMessageBox::No)->click();
    });
    const rt::BoxResult r =
        rt::ShowMessageBox("Info", "Es ist ein neues Update (<b>2</b>)", rt::BoxButtons::YesNo);
    EXPECT_EQ(r, rt::BoxResult::No);
    EXPECT_EQ(shownText, "Es ist ein neues Update (<b>2</b>)");
    EXPECT_EQ(format, Qt::PlainText);
    win::StopWindows();
    ::unsetenv("QT_QPA_PLATFORM");
}

// The programs speak German: so do the buttons of their boxes.
TEST(WindowsBoxTest, BoxButtonsAreCaptionedInGerman) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    rt::harness::SetForTests({});
    win::StartWindows();
    struct Case {
        rt::BoxButtons buttons;
        std::vector<std::pair<QMessageBox::StandardButton, QString>> captions;
    } cases[] = {
        {rt::BoxButtons::YesNo, {{QMessageBox::Yes, "&Ja"}, {QMessageBox::No, "&Nein"}}},
        {rt::BoxButtons::YesNoCancel,
         {{QMessageBox::Yes, "&Ja"}, {QMessageBox::No, "&Nein"}, {QMessageBox::Cancel, "Abbrechen"}}},
        {rt::BoxButtons::OkCancel, {{QMessageBox::Ok, "OK"}, {QMessageBox::Cancel, "Abbrechen"}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<QMessageBox::StandardButton, QString>> shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons()) shown.emplace_back(box->standardButton(b), b->text());
            box->button(c.captions.back().first)->click();
        });
        rt::ShowMessageBox("Info", "Frage", c.buttons);
        std::sort(shown.begin(), shown.end());
        auto want = c.captions;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(shown, want);
    }
    win::StopWindows();
    ::unsetenv("QT_QPA_PLATFORM");
}

}  // namespace
