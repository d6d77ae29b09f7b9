// The intro and the story of the built game as they are shown: sand settles into the intro picture, the
// story's first lines rise in colour from the bottom, and Escape in each leads on to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/core/image.h"
#include "tests/startup/installed_game.h"
#include "tests/startup/menu_script.h"

namespace {

using startup_e2e::GameRun;
using startup_e2e::InstalledGame;
using startup_e2e::kLoadedFlips;
using startup_e2e::MenuScript;

constexpr int kEscape = 1;

bool Lit(uint32_t p) {
    return rt::RedOf(p) + rt::GreenOf(p) + rt::BlueOf(p) > 60;
}

// The share of lit pixels in the rectangle.
double LitShare(const rt::Image& shot, int x0, int y0, int x1, int y1) {
    int lit = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) lit += Lit(shot.At(x, y)) ? 1 : 0;
    return static_cast<double>(lit) / ((x1 - x0) * (y1 - y0));
}

TEST(GameIntro, SandSettlesIntoThePictureThenTheStoryRisesAndEscapeLeadsToTheMainMenu) {
    InstalledGame game;
    // Intro frame k polls after 56 + k flips and its picture is shown by flip 58 + k; story frame j polls
    // after 358 + j flips (the intro ends with frame 302) and its picture is shown by flip 360 + j.
    MenuScript script(kLoadedFlips);
    script.Wait(300).Key(kEscape).Wait(149).Key(kEscape);
    const int firstMenuPoll = script.At();
    ASSERT_EQ(firstMenuPoll, 510);
    const int introShot = 58 + 300, storyShot = 360 + 150, menuShot = firstMenuPoll + 2;
    game.Write("input.txt", script.Text());
    const GameRun run = game.Run({"ZORVAK_INPUT=" + game.Daten("input.txt"), "ZORVAK_SEED=1",
                                  "ZORVAK_EXIT_AFTER=" + std::to_string(menuShot),
                                  "ZORVAK_SHOT_AT=" + std::to_string(introShot) + "," +
                                      std::to_string(storyShot) + "," + std::to_string(menuShot)});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.trace.front(), "sound\t5002\t100\t0");
    EXPECT_NE(std::find(run.trace.begin(), run.trace.end(), "sound\t1\t100\t0"), run.trace.end())
        << "the main menu's typewriter";
    EXPECT_EQ(run.trace.back(), "exit\t0");

    // 45 frames after the veil opened, grains have settled into the letters of "ZOR" over "VAK", while only
    // the few opaque moving grains cross the gap between the two lines.
    const rt::Image intro = game.Shot(introShot);
    ASSERT_EQ(intro.width, 1024);
    const double upper = LitShare(intro, 228, 100, 788, 380), lower = LitShare(intro, 228, 460, 788, 732),
                 gap = LitShare(intro, 0, 384, 1024, 456);
    EXPECT_GT(upper, 0.03);
    EXPECT_GT(lower, 0.03);
    EXPECT_GT(upper, 3 * gap);
    EXPECT_GT(lower, 3 * gap);
    for (int x = 0; x < 1024; ++x) {
        const uint32_t grain = intro.At(x, 600);
        if (!Lit(grain)) continue;
        EXPECT_GT(rt::RedOf(grain), rt::GreenOf(grain)) << "sand coloured at " << x;
        EXPECT_GT(rt::GreenOf(grain), rt::BlueOf(grain)) << "sand coloured at " << x;
    }

    // 150 frames into the story its first line stands at y = 768 - 150, the second 50 pixels lower; the
    // screen above them is black.
    const rt::Image story = game.Shot(storyShot);
    EXPECT_GT(LitShare(story, 40, 618, 1000, 760), 0.02);
    EXPECT_EQ(LitShare(story, 0, 0, 1024, 600), 0.0);

    // The main menu's scene: the globe in the middle of the screen.
    const rt::Image menu = game.Shot(menuShot);
    EXPECT_GT(LitShare(menu, 412, 284, 612, 484), 0.5);
}

TEST(GameIntro, MissingGrainPictureEndsTheProgramWithItsBoxAndMissingMaskStillLeadsToTheMenu) {
    {
        InstalledGame game;
        game.Remove("BMP/Sand.bmp");
        const GameRun run = game.Run({"ZORVAK_EXIT_AFTER=60"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.trace, (std::vector<std::string>{"msgbox\tXQ_VT_Procedure\t! FEHLER !  Datei "
                                                       "\"BMP\\Sand.bmp\" konnte nicht geladen werden!",
                                                       "exit\t1"}));
    }
    InstalledGame game;
    game.Remove("BMP/Unbenannt.bmp");
    game.Write("input.txt", MenuScript().Text());
    const GameRun run = game.Run({"ZORVAK_INPUT=" + game.Daten("input.txt"),
                                  "ZORVAK_EXIT_AFTER=" + std::to_string(startup_e2e::kFirstMenuPoll + 3)});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(std::find(run.trace.begin(), run.trace.end(), "sound\t1\t100\t0"), run.trace.end())
        << "the main menu's typewriter";
}

}  // namespace
