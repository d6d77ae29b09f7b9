#include "runtime/windows/picture_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include "runtime/core/harness.h"
#include "runtime/core/tests/temp_folder.h"
#include "runtime/windows/windows.h"

namespace {

namespace win = rt::win;
using win::Event;

class PictureWindowsTest : public ::testing::Test {
  protected:
    // The script and settings must be in place before StartWindows. Tests call this themselves,
    // rather than through SetUp, because their scripts differ.
    void Start(std::string_view script) {
        dir.Write("input.txt", script);
        rt::harness::Settings s;
        s.headless = true;
        s.inputFile = dir / "input.txt";
        rt::harness::SetForTests(s);
        win::StartWindows();
    }
    void TearDown() override {
        // Picture windows have to be closed before the window system stops.
        win::ClosePictureWindows();
        win::StopWindows();
        rt::harness::SetForTests({});
    }
    // Takes what showing the windows gave (the pointer entering them).
    static void Drain() {
        // The bound of 100 turns an endless stream of messages into a failed expectation instead
        // of a hang.
        for (int i = 0; i < 100 && win::PollEvent(); ++i) {
        }
        EXPECT_FALSE(win::PollEvent());
    }
    rt::testing::TempFolder dir;
};

TEST_F(PictureWindowsTest, ARegionIsTheUnionOfItsRectanglesWithoutTheirRightAndBottomEdges) {
    Start("");
    win::OpenPictureWindow(11, "Probe", 100, 80);
    // The first two rectangles form an L: columns 0 to 19 reach down to row 49, columns 20 to 39
    // only to row 29. The third has no width (30 to 30) and must add nothing, which is why (30,
    // 40) lies outside.
    win::SetWindowRegion(11, {{0, 0, 20, 50}, {20, 0, 40, 30}, {30, 10, 30, 70}});
    const QRegion mask = win::PictureWindow(11)->mask();
    struct Case {
        int x, y;
        bool inside;
    } cases[] = {{0, 0, true},   {19, 49, true},  {20, 49, false}, {19, 50, false},
                 {39, 29, true}, {39, 30, false}, {40, 0, false},  {30, 40, false}};
    for (const Case& c : cases) EXPECT_EQ(mask.contains(QPoint(c.x, c.y)), c.inside) << c.x << "," << c.y;

    win::SetWindowRegion(11, {});
    EXPECT_TRUE(win::PictureWindow(11)->mask().isEmpty());
}

TEST_F(PictureWindowsTest, OwnedWindowsHangOnTheirOwnerAndMoveOnTheScreen) {
    Start("");
    win::OpenPictureWindow(11, "ZORVAK - Launch", 350, 410);
    win::OpenPictureWindow(21, "ZORVAK - Launch", 210, 40, 11);
    win::OpenPictureWindow(22, "ZORVAK - Launch", 210, 40, 99);  // no such owner
    QWidget* upper = win::PictureWindow(11);
    QWidget* button = win::PictureWindow(21);
    ASSERT_TRUE(upper && button && win::PictureWindow(22));
    EXPECT_EQ(upper->parentWidget(), nullptr);
    EXPECT_EQ(button->parentWidget(), upper);
    // Having a parent must not make it an embedded child; it stays a top-level window.
    EXPECT_TRUE(button->isWindow());
    EXPECT_EQ(button->windowType(), Qt::Tool);
    EXPECT_EQ(win::PictureWindow(22)->parentWidget(), nullptr);
    EXPECT_TRUE(upper->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(button->windowTitle(), "ZORVAK - Launch");
    EXPECT_EQ(button->size(), QSize(210, 40));

    // The owner moves last, so the check of the owned window's position also shows that it is not
    // carried along. Positions may lie far right or above the screen.
    win::MovePictureWindow(21, 2000, 0);
    win::MovePictureWindow(11, 337, -358);
    EXPECT_EQ(button->pos(), QPoint(2000, 0));
    EXPECT_EQ(upper->pos(), QPoint(337, -358));
    EXPECT_EQ(win::PictureWindow(5), nullptr);
    win::MovePictureWindow(5, 1, 1);  // nothing open under 5
}

TEST_F(PictureWindowsTest, TheWindowShowsItsPictureAtItsOffset) {
    Start("");
    QImage picture(350, 410, QImage::Format_RGB32);
    // Red and green encode a pixel's column and row modulo 256, so a grabbed colour tells which
    // part of the picture it came from.
    for (int y = 0; y < 410; ++y)
        for (int x = 0; x < 350; ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, 7));
    win::OpenPictureWindow(23, "Probe", 210, 40);
    win::SetWindowPicture(23, picture, -140, -270);
    const QImage shown = win::PictureWindow(23)->grab().toImage();
    // With the offset (-140, -270), window pixel (0, 0) shows picture pixel (140, 270), whose
    // green is 270 - 256 = 14. The opposite corner (209, 39) shows (349, 309), in the picture's
    // last column.
    EXPECT_EQ(shown.pixel(0, 0), qRgb(140, 270 % 256, 7));
    EXPECT_EQ(shown.pixel(209, 39), qRgb(349 % 256, 309 % 256, 7));
}

TEST_F(PictureWindowsTest, PollingTakesScriptedActionsOneAtATimeAndNeverWaits) {
    // No window is open while the script is polled, so the messages come from its lines: two from
    // "wait 2", none from the click, one from the mouse line.
    Start("wait 2\nclick 999\nmouse 5 6 left\n");
    for (int i = 0; i < 2; ++i) {
        std::optional<Event> waited = win::PollEvent();
        ASSERT_TRUE(waited);
        EXPECT_EQ(waited->kind, Event::Kind::Other);
    }
    // Waiting does not script the pointer; the mouse line does, once it has been taken.
    EXPECT_FALSE(win::PointerScripted());
    std::optional<Event> moved = win::PollEvent();  // the click names no gadget and gives nothing
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->kind, Event::Kind::Other);
    EXPECT_TRUE(win::PointerScripted());
    EXPECT_FALSE(win::PollEvent());
    EXPECT_FALSE(win::PollEvent());

    // The scripted pointer is measured from the window's corner, wherever the window lies.
    win::OpenPictureWindow(11, "Probe", 100, 80);
    win::MovePictureWindow(11, 300, 200);
    // Subtracting the window's position by mistake would give (-295, -194).
    const win::Pointer p = win::PointerOver(11);
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 6);
    EXPECT_TRUE(p.left);
    EXPECT_FALSE(p.right);
}

TEST_F(PictureWindowsTest, TheMouseAndCloseRequestsAreWindowMessagesAndNoRequestClosesAWindow) {
    Start("");
    win::OpenPictureWindow(11, "Probe", 100, 80);
    win::OpenPictureWindow(12, "Probe", 100, 80, 11);
    QWidget* owned = win::PictureWindow(12);
    Drain();
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 20), owned->mapToGlobal(QPointF(10, 20)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the message is already waiting for the poll.
    QApplication::sendEvent(owned, &move);
    std::optional<Event> e = win::PollEvent();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, Event::Kind::Other);
    Drain();

    // Covers the owner and the owned window alike. Draining after each one keeps leftovers from
    // being taken for the next window's close message.
    for (int n : {11, 12}) {
        EXPECT_FALSE(win::PictureWindow(n)->close());
        std::optional<Event> closed = win::PollEvent();
        ASSERT_TRUE(closed);
        EXPECT_EQ(closed->kind, Event::Kind::Close);
        EXPECT_TRUE(win::PictureWindow(n)->isVisible());
        Drain();
    }
}

// A click shorter than the caller's frame: pressed and released between two readings, it still counts
// once, at the place of the press.
TEST_F(PictureWindowsTest, AClickBetweenTwoReadingsCountsOnceWhereItWasMade) {
    Start("");
    win::OpenPictureWindow(11, "Probe", 350, 410);
    win::OpenPictureWindow(21, "Probe", 210, 40, 11);
    win::MovePictureWindow(11, 300, 200);
    win::MovePictureWindow(21, 440, 470);
    QWidget* button = win::PictureWindow(21);
    Drain();
    EXPECT_FALSE(win::PointerOver(11).left);
    EXPECT_FALSE(win::PressPending());
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(60, 10), QPointF(500, 480), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &e);
    }
    EXPECT_TRUE(win::PressPending());
    const win::Pointer clicked = win::PointerOver(11);
    EXPECT_FALSE(win::PressPending());
    EXPECT_TRUE(clicked.left);
    EXPECT_FALSE(clicked.right);
    EXPECT_EQ(clicked.x, 200);
    EXPECT_EQ(clicked.y, 280);
    EXPECT_FALSE(win::PointerOver(11).left);
}

}  // namespace
