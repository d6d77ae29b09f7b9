/*
 * Opens the launcher's real windows headless and compares what they show with the picture built
 * into the program. The fixture starts the window system and loads the picture before each test,
 * then closes and stops everything, so no window or setting passes to the next test.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <QWidget>

#include "launcher/app/launcher_program.h"
#include "launcher/core/motion.h"
#include "runtime/core/harness.h"
#include "runtime/windows/picture_windows.h"
#include "runtime/windows/windows.h"

namespace {

namespace win = rt::win;

class LauncherWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::harness::Settings s;
        // The settings go in before StartWindows so that it starts headless.
        s.headless = true;
        rt::harness::SetForTests(s);
        win::StartWindows();
        picture = QImage(":/launcher.bmp").convertToFormat(QImage::Format_RGB32);
    }
    void TearDown() override {
        win::ClosePictureWindows();
        win::StopWindows();
        rt::harness::SetForTests({});
    }
    QImage picture;
};

TEST_F(LauncherWindowsTest, TheProgramCarriesItsPicture) {
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(launcher::kPictureWidth, launcher::kPictureHeight));
    // Black sky above, lit rock below.
    EXPECT_LT(qGray(picture.pixel(5, 5)), 40);
    EXPECT_GT(qRed(picture.pixel(5, 400)), qBlue(picture.pixel(5, 400)));
}

TEST_F(LauncherWindowsTest, EachWindowShowsItsPartOfThePicture) {
    launcher::OpenLauncherWindows(picture);
    QWidget* upper = win::PictureWindow(launcher::kUpperWindow);
    QWidget* lower = win::PictureWindow(launcher::kLowerWindow);
    ASSERT_TRUE(upper && lower);
    EXPECT_EQ(upper->parentWidget(), nullptr);
    EXPECT_EQ(lower->parentWidget(), upper);
    // The grab holds the whole picture although the window's region shows just a door, so the
    // regions are checked apart from it.
    EXPECT_EQ(upper->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_EQ(lower->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
    // The seam: at x 60 to 80 the upper door ends at 180, elsewhere lower.
    EXPECT_TRUE(upper->mask().contains(QPoint(70, 179)));
    EXPECT_FALSE(upper->mask().contains(QPoint(70, 180)));
    EXPECT_TRUE(lower->mask().contains(QPoint(70, 180)));
    // This point lies in the opening left for the buttons, x 140 to 350 and y 190 to 390, so
    // neither door may cover it.
    EXPECT_FALSE(upper->mask().contains(QPoint(200, 300)));
    EXPECT_FALSE(lower->mask().contains(QPoint(200, 300)));

    for (int i = 1; i <= launcher::kButtonCount; ++i) {
        QWidget* button = win::PictureWindow(launcher::kButtonWindows + i);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->parentWidget(), upper);
        EXPECT_EQ(button->pos(), QPoint(2000, 0));
        EXPECT_EQ(button->windowTitle(), "ZORVAK - Launch");
        const launcher::Point home = launcher::ButtonHome(i);
        // Button 1 has its home at (140, 190), so its window must equal the picture from there to
        // (350, 230), right and bottom not included.
        EXPECT_EQ(button->grab().toImage().convertToFormat(QImage::Format_RGB32),
                  picture.copy(home.X, home.Y, launcher::kButtonWidth, launcher::kButtonHeight))
            << "button " << i;
    }
}

}  // namespace
