// What the installer's pages need of the window layer: a progress bar, hidden gadgets, a window placed by the
// screen's centre and events taken without waiting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>

#include "runtime/core/harness.h"
#include "runtime/core/tests/temp_folder.h"
#include "runtime/windows/windows.h"

namespace {

namespace win = rt::win;
using win::GadgetKind;

// Opens a 500 by 280 window with a progress bar and a button. As the script is read at the start,
// Start writes the file and sets the harness before it calls StartWindows.
class WizardGadgetsTest : public ::testing::Test {
  protected:
    void Start(std::string_view script) {
        dir.Write("input.txt", script);
        rt::harness::Settings s;
        s.headless = true;
        s.traceFile = dir / "trace.txt";
        s.inputFile = dir / "input.txt";
        rt::harness::SetForTests(s);
        win::StartWindows();
        win::OpenWindow("Probe", 500, 280);
        win::AddGadget(GadgetKind::Progress, 206, {170, 200, 300, 20}, "");
        win::SetRange(206, 0, 300);
        // The caption is split after the escape because "c" is a hex digit and would otherwise be
        // read as part of "\xFC".
        win::AddGadget(GadgetKind::Button, 101, {155, 250, 90, 20},
                       "Zur\xFC"
                       "ck");
        win::ShowWindow();
    }
    void TearDown() override {
        win::StopWindows();
        rt::harness::SetForTests({});
    }
    rt::testing::TempFolder dir;
};

TEST_F(WizardGadgetsTest, ProgressKeepsItsRangeAndHiddenGadgetsSaySo) {
    Start("dump\n");
    win::SetState(206, 150);
    EXPECT_EQ(win::State(206), 150);
    win::SetState(206, 301);  // outside the range: the bar keeps its value
    EXPECT_EQ(win::State(206), 150);
    // Both changes come before the poll, because the scripted dump runs inside PollEvent and must
    // see them.
    win::Show(101, false);
    win::Enable(206, false);
    EXPECT_FALSE(win::PollEvent());  // the dump gives no event
    // A progress bar has no text, so its field is empty and its value stands in the state field.
    EXPECT_EQ(dir.Read("trace.txt"),
              "gadget\t206\tprogress\t\t150,disabled\n"
              "gadget\t101\tbutton\tZur\xC3\xBC"
              "ck\t0,hidden\n");
    win::Show(101, true);
    EXPECT_FALSE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(WizardGadgetsTest, PollTakesScriptedActionsWithoutWaiting) {
    Start("click 101\nclose\n");
    // The queue is empty at this point, so the poll itself applies the click and returns its
    // event.
    std::optional<win::Event> e = win::PollEvent();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, win::Event::Kind::Gadget);
    EXPECT_EQ(e->id, 101);
    e = win::PollEvent();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, win::Event::Kind::Close);
    // With the script used up and nothing queued, the poll returns empty instead of blocking.
    EXPECT_FALSE(win::PollEvent());
}

TEST_F(WizardGadgetsTest, TheWindowIsPlacedByTheScreensCentre) {
    Start("");
    // 250 is half the window's width, which centres it across; its top edge lies 150 above the
    // screen's middle.
    win::PlaceWindowByCentre(250, 150);
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w)) window = w;
    ASSERT_NE(window, nullptr);
    const QRect screen = window->screen()->geometry();
    EXPECT_EQ(window->pos(), QPoint(screen.width() / 2 - 250, screen.height() / 2 - 150));
}

// A line longer than its label goes on below instead of being cut at the label's edge.
TEST_F(WizardGadgetsTest, ALabelWrapsALongLine) {
    Start("");
    win::GadgetStyle style;
    style.font = "Arial Fett";
    style.align = win::Align::TopLeft;
    win::AddGadget(GadgetKind::Label, 201, {170, 40, 300, 190},
                   "Dieses Installationsprogramm schreib keine Daten au\xDF"
                   "erhalb des sp\xE4ter gew\xE4hlten Ordners.",
                   style);
    QLabel* label = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (w->geometry() == QRect(170, 40, 300, 190)) label = qobject_cast<QLabel*>(w);
    ASSERT_NE(label, nullptr);
    const QImage shown = label->grab().toImage();
    const QRgb paper = shown.pixel(shown.width() - 1, shown.height() - 1);
    int lowestInk = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != paper) lowestInk = y;
    // Ink below the first line, and all of it inside the label.
    const int line = QFontMetrics(label->font()).lineSpacing();
    EXPECT_GT(lowestInk, line);
    EXPECT_LT(lowestInk, 3 * line);
    EXPECT_LE(label->heightForWidth(300), 190);
}

}  // namespace
