/*
 * Runs the door and button animation frame by frame without a window and checks its positions,
 * timing and click handling. StartMotion or a default Motion supplies the state; MoveDoors and
 * MoveButtons change it in place, and the tests read the offsets, the Closing flag and the chosen
 * button back from it. A default Motion has its buttons at rest at 0, so tests about pointing and
 * clicking can skip the slide in. The last test needs no motion: it checks the door rectangles and
 * button boxes pixel by pixel.
 */
#include "launcher/core/motion.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "launcher/core/door_regions.h"

namespace {

using launcher::Motion;

// The pointer far from every button.
constexpr int32_t kAway = -1000;

// A frame as the launcher runs it, without the windows.
void Frame(Motion& m, int32_t mx = kAway, int32_t my = kAway, bool left = false) {
    // The doors move before the buttons, so a click seen by MoveButtons parts the doors only from
    // the next frame on. The click test counts on this when it expects Up to be -15 after one
    // further frame.
    launcher::MoveDoors(m);
    launcher::MoveButtons(m, mx, my, left);
}

// The middle of button i in the upper door's window.
int32_t ButtonY(int32_t i) {
    return 40 * i + 170;
}

// Takes a copy, so the caller's state stays as it was. The loop ends only when both doors land
// exactly on 0, which needs a shortened last step where the distance is no multiple of 15: from
// 537, 35 steps leave 12 and the 36th closes the gap.
int FramesUntilDoorsMeet(Motion m) {
    int frames = 0;
    while (m.Up != 0 || m.Down != 0) {
        launcher::MoveDoors(m);
        ++frames;
    }
    return frames;
}

TEST(MotionTest, StartPlacesFollowTheScreenSize) {
    struct Case {
        int32_t w, h, x0, y0, doorFrames;
    } cases[] = {{1024, 768, 337, 179, 36},
                 {1600, 1200, 625, 395, 79},
                 {800, 600, 225, 95, 19},
                 {1025, 769, 337, 179, 36}};
    // The last case has odd sizes and expects the places of 1024x768, so a half pixel is dropped.
    for (const Case& c : cases) {
        Motion m = launcher::StartMotion(c.w, c.h);
        EXPECT_EQ(m.X0, c.x0);
        EXPECT_EQ(m.Y0, c.y0);
        EXPECT_EQ(m.Up, -3 * c.y0);
        EXPECT_EQ(m.Down, 3 * c.y0);
        EXPECT_EQ(m.Offs,
                  (std::array<int32_t, 5>{c.x0 + 900, c.x0 + 1000, c.x0 + 1100, c.x0 + 1200, c.x0 + 1300}));
        EXPECT_FALSE(m.Closing);
        EXPECT_EQ(m.Chosen, 0);
        EXPECT_EQ(FramesUntilDoorsMeet(m), c.doorFrames) << c.w << "x" << c.h;
    }
    const Motion m = launcher::StartMotion(1024, 768);
    EXPECT_EQ(m.Up, -537);
    EXPECT_EQ(launcher::ButtonPlace(m, 1), (launcher::Point{337 + 140 + 1237, 179 + 190}));
    EXPECT_EQ(launcher::UpperDoorPlace(m), (launcher::Point{337, 179 - 537}));
    EXPECT_EQ(launcher::LowerDoorPlace(m), (launcher::Point{337, 179 + 537}));
}

TEST(MotionTest, ButtonsSlideInFastWhileFarOutThenSlowly) {
    Motion m = launcher::StartMotion(1024, 768);
    std::vector<int32_t> last(m.Offs.begin(), m.Offs.end());
    // The farthest button starts at 1637: 53 steps of 30 bring it to 47, then 37, 27, 17, 7 and 0
    // take 5 more, so all five rest well before frame 100.
    for (int frame = 0; frame < 100; ++frame) {
        Frame(m);
        for (int i = 0; i < 5; ++i) {
            const int32_t before = last[i];
            const int32_t expected = before > 50 ? before - 30 : std::max(0, before - 10);
            ASSERT_EQ(m.Offs[i], expected) << "button " << i + 1 << " frame " << frame;
            last[i] = m.Offs[i];
        }
    }
    EXPECT_TRUE(launcher::ButtonsResting(m));
    EXPECT_EQ(m.Up, 0);
    EXPECT_EQ(m.Down, 0);
}

TEST(MotionTest, TheDoorsDoNotCountForRestingButOnATallScreenTheyAreStillMoving) {
    Motion m = launcher::StartMotion(1600, 1200);
    int frames = 0;
    while (!launcher::ButtonsResting(m)) {
        Frame(m);
        ++frames;
    }
    // With x0 at 625 the last button starts at 1925 and rests after 67 frames, when the doors have
    // covered 1005 of their 1185 pixels.
    EXPECT_LT(frames, 79);
    EXPECT_LT(m.Up, 0);
    EXPECT_GT(m.Down, 0);
}

TEST(MotionTest, RestingMeansEveryButtonAtZeroOrForty) {
    Motion m;
    EXPECT_TRUE(launcher::ButtonsResting(m));
    m.Offs = {0, 40, 40, 0, 40};
    EXPECT_TRUE(launcher::ButtonsResting(m));
    for (int32_t offs : {10, 30, 50, -10}) {
        m.Offs[2] = offs;
        EXPECT_FALSE(launcher::ButtonsResting(m)) << offs;
    }
}

TEST(MotionTest, APointerOverARestingButtonPushesItOutToFortyAndBack) {
    Motion m;  // everything at rest
    std::vector<int32_t> seen;
    for (int frame = 0; frame < 6; ++frame) {
        Frame(m, 250, ButtonY(3));
        seen.push_back(m.Offs[2]);
    }
    for (int frame = 0; frame < 5; ++frame) {
        Frame(m);
        seen.push_back(m.Offs[2]);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{10, 20, 30, 40, 40, 40, 30, 20, 10, 0, 0}));
    EXPECT_EQ(m.Offs, (std::array<int32_t, 5>{}));
    EXPECT_FALSE(m.Closing);
}

TEST(MotionTest, TheButtonsAreaHasOpenEdges) {
    struct Case {
        int32_t mx, my, hovered;  // the button that moves out, 0 none
    } cases[] = {{151, 191, 1}, {349, 229, 1}, {150, 200, 0}, {350, 200, 0}, {200, 190, 0},
                 {200, 230, 0}, {200, 231, 2}, {200, 389, 5}, {200, 390, 0}, {200, 150, 0}};
    for (const Case& c : cases) {
        Motion m;
        // A fresh Motion and a single call per case: a button that is hit goes from 0 to 10 and
        // the others stay at 0. Button 1 answers to y 191 to 229 and button 2 from 231, so 230
        // between them hits neither.
        launcher::MoveButtons(m, c.mx, c.my, false);
        for (int32_t i = 1; i <= 5; ++i)
            EXPECT_EQ(m.Offs[i - 1], i == c.hovered ? 10 : 0) << c.mx << "," << c.my << " button " << i;
    }
}

TEST(MotionTest, AButtonFiftyOrMoreOutCannotBeChosen) {
    Motion m;
    m.Offs = {50, 0, 0, 0, 0};
    launcher::MoveButtons(m, 250, ButtonY(1), true);
    EXPECT_FALSE(m.Closing);
    EXPECT_EQ(m.Chosen, 0);
    EXPECT_EQ(m.Offs[0], 40);  // slid back by 10 like any button not under the pointer

    m.Offs = {49, 0, 0, 0, 0};
    launcher::MoveButtons(m, 250, ButtonY(1), true);
    EXPECT_TRUE(m.Closing);
    EXPECT_EQ(m.Chosen, 1);
    EXPECT_EQ(m.Offs[0], 49);  // already beyond 40: not pushed further
}

TEST(MotionTest, AClickPartsTheDoorsAndPushesTheButtonsOutFromTheLowestUp) {
    Motion m = launcher::StartMotion(1024, 768);
    while (!launcher::ButtonsResting(m) || m.Up != 0) Frame(m);
    // The pointer x of 250 works with X0 at 337 just as with a default Motion, so the pointer is
    // measured inside the window, not on the screen.
    Frame(m, 250, ButtonY(2), true);
    ASSERT_TRUE(m.Closing);
    ASSERT_EQ(m.Chosen, 2);
    const std::array<int32_t, 5> atClick = m.Offs;
    EXPECT_EQ(atClick, (std::array<int32_t, 5>{0, 10, 0, 0, 0}));

    // Each button starts out in the frame after the one below it passed 100; the pointer has gone.
    std::array<int, 5> started{};
    int frames = 0;
    while (!launcher::Finished(m)) {
        const std::array<int32_t, 5> before = m.Offs;
        Frame(m);
        ++frames;
        EXPECT_EQ(m.Up, -15 * frames);
        EXPECT_EQ(m.Down, 15 * frames);
        for (int i = 0; i < 5; ++i) {
            // Records the first frame in which a button moved outwards. Frames count from 1 here,
            // so 0 means not started yet.
            if (started[i] == 0 && m.Offs[i] > before[i]) started[i] = frames;
            if (i < 4 && started[i] != 0 && started[i + 1] != 0) {
                EXPECT_GT(started[i], started[i + 1]) << "button " << i + 1;
            }
        }
    }
    EXPECT_EQ(frames, 36);  // 36 x 15 = 540 > 537
    EXPECT_EQ(started[4], 1);
    for (int i = 0; i < 4; ++i) EXPECT_GT(started[i], 0) << "button " << i + 1;
    EXPECT_EQ(m.Chosen, 2);
}

TEST(MotionTest, HoldingThePressOverAnotherButtonWhileClosingChoosesIt) {
    Motion m;
    Frame(m, 250, ButtonY(1), true);
    EXPECT_EQ(m.Chosen, 1);
    Frame(m, 250, ButtonY(4), true);
    EXPECT_EQ(m.Chosen, 4);
}

TEST(MotionTest, DoorsAndButtonsCoverThePictureOnceEach) {
    // Counts the door's rectangles that hold the pixel. Right and Bottom lie outside, so two
    // rectangles sharing an edge do not both count it.
    auto in = [](const auto& door, int x, int y) {
        int n = 0;
        for (const launcher::DoorRect& r : door)
            n += x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
        return n;
    };
    for (int y = 0; y < launcher::kPictureHeight; ++y)
        for (int x = 0; x < launcher::kPictureWidth; ++x) {
            int buttons = 0;
            for (int i = 1; i <= 5; ++i) {
                const launcher::Point home = launcher::ButtonHome(i);
                buttons += x >= home.X && x < home.X + launcher::kButtonWidth && y >= home.Y &&
                           y < home.Y + launcher::kButtonHeight;
            }
            ASSERT_EQ(in(launcher::kUpperDoor, x, y) + in(launcher::kLowerDoor, x, y) + buttons, 1)
                << x << "," << y;
        }
}

}  // namespace
