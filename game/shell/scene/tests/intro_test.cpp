// The intro and the story on the recording screen and sound: the mask, the veil and the music, the grains'
// settling, resting and leaving, what a frame draws, Escape, Sprung, and the story's file, colours and rise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/assets/pictures.h"
#include "game/shell/scene/intro.h"
#include "game/shell/scene/story.h"
#include "game/shell/startup/intro_and_story.h"
#include "game/testing/startup_support.h"
#include "runtime/core/clock.h"
#include "runtime/core/harness.h"
#include "runtime/core/image.h"
#include "runtime/core/numbers.h"
#include "runtime/core/tests/temp_folder.h"

namespace shell {
namespace {

constexpr int32_t kEscape = 1;

int32_t MaskAt(const IntroState& intro, int32_t x, int32_t y) {
    return intro.IntroMask[static_cast<size_t>(y) * kIntroColumns + static_cast<size_t>(x)];
}

// A black intro picture of the full size with the given cells in the given red.
rt::Image MaskPicture(const std::vector<std::pair<int32_t, int32_t>>& cells, uint8_t red) {
    rt::Image picture(kIntroColumns, kIntroRows, rt::Argb(0, 0, 0));
    for (const auto& [x, y] : cells) picture.At(x, y) = rt::Argb(red, 0, 0);
    return picture;
}

std::vector<SandGrainRecord> Grains(SandGrainList& list) {
    std::vector<SandGrainRecord> grains;
    for (bool more = list.First(); more; more = list.Next()) grains.push_back(list.Current());
    return grains;
}

class IntroTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::harness::SetForTests({});
        rt::SeedRandom(7);
    }
    IntroState intro;
    SandGrainList grains;
};

TEST_F(IntroTest, MaskIsTheRedOfEachPixelLessOneWithTheHighCellsLoweredAtRandom) {
    rt::Image picture(3, 2);
    picture.At(0, 0) = rt::Argb(0, 255, 255);  // green and blue do not count
    picture.At(1, 0) = rt::Argb(1, 0, 0);
    picture.At(2, 0) = rt::Argb(101, 0, 0);
    picture.At(0, 1) = rt::Argb(102, 0, 0);
    picture.At(1, 1) = rt::Argb(255, 0, 0);
    picture.At(2, 1) = rt::Argb(50, 0, 0);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        rt::SeedRandom(seed);
        ReadIntroMask(intro, &picture);
        EXPECT_EQ(intro.MaskCellCount, 5);
        EXPECT_EQ(MaskAt(intro, 0, 0), kFreeCell);
        EXPECT_EQ(MaskAt(intro, 1, 0), 0);
        EXPECT_EQ(MaskAt(intro, 2, 0), 100);
        EXPECT_GE(MaskAt(intro, 0, 1), 1);
        EXPECT_LE(MaskAt(intro, 0, 1), 101);
        EXPECT_GE(MaskAt(intro, 1, 1), 154);
        EXPECT_LE(MaskAt(intro, 1, 1), 254);
        EXPECT_EQ(MaskAt(intro, 2, 1), 49);
    }
    // A picture smaller than the grid leaves the rest free; no picture leaves every cell free.
    EXPECT_EQ(MaskAt(intro, 3, 0), kFreeCell);
    EXPECT_EQ(MaskAt(intro, 255, 191), kFreeCell);
    ReadIntroMask(intro, nullptr);
    EXPECT_EQ(intro.MaskCellCount, 0);
    EXPECT_TRUE(std::all_of(intro.IntroMask.begin(), intro.IntroMask.end(),
                            [](int32_t m) { return m == kFreeCell; }));
}

TEST_F(IntroTest,
       VeilOpensOverTheFirst255FramesWithTheMusicRisingAndClosesWhenNothingRestsAfterTheFirstLeft) {
    rt::RecordingSound sound;
    StartIntro(intro);
    struct Step {
        int32_t frame, fade, volume;
    };
    std::vector<Step> seen;
    for (int32_t frame = 1; frame <= 256; ++frame) {
        StepIntroVeil(intro, sound);
        if (frame == 1 || frame == 2 || frame == 128 || frame == 254 || frame == 255 || frame == 256)
            seen.push_back({frame, intro.IntroFade, sound.Volume(kIntroMusic)});
    }
    // 100 - fade * 100 / 255, rounded down.
    const std::vector<Step> expected = {{1, 254, 1},   {2, 253, 1},   {128, 127, 51},
                                        {254, 1, 100}, {255, 0, 100}, {256, 0, 100}};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].fade, expected[i].fade) << "frame " << seen[i].frame;
        EXPECT_EQ(seen[i].volume, expected[i].volume) << "frame " << seen[i].frame;
    }
    EXPECT_EQ(sound.Balance(kIntroMusic), 0);

    // A grain that still rests keeps the veil open after the first has left.
    intro.IntroDone = 1;
    intro.SettledCount = 1;
    StepIntroVeil(intro, sound);
    EXPECT_EQ(intro.IntroFade, 0);
    intro.SettledCount = 0;
    sound.ClearCalls();
    for (int32_t frame = 1; frame <= 255; ++frame) StepIntroVeil(intro, sound);
    EXPECT_EQ(intro.IntroFade, kVeilClosed);
    EXPECT_TRUE(sound.Calls().empty()) << "the music keeps its volume while the veil closes";
}

TEST_F(IntroTest, GrainsEnterAtTheLeftEdgeAndLeaveOnceTheyPassTheRightEdge) {
    ReadIntroMask(intro, nullptr);
    StartIntro(intro);
    intro.IntroFade = 200;
    MoveSandGrains(intro, grains);
    std::vector<SandGrainRecord> first = Grains(grains);
    ASSERT_EQ(first.size(), 100u);
    // Ten steps of ten: the oldest ten have moved ten cells, the youngest one.
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].X, 10 - static_cast<int32_t>(i / 10)) << i;
        EXPECT_GE(first[i].Value, 255);
        EXPECT_LE(first[i].Value, 260);
        EXPECT_GE(first[i].Y, 0);
        EXPECT_LE(first[i].Y, 191);
        EXPECT_EQ(first[i].Timer, 0);
    }
    for (int32_t frame = 2; frame <= 26; ++frame) MoveSandGrains(intro, grains);
    // After 260 steps the grains of the last 255 steps are left, the oldest in the last column.
    const std::vector<SandGrainRecord> later = Grains(grains);
    EXPECT_EQ(later.size(), 2550u);
    EXPECT_EQ(later.front().X, 255);
    EXPECT_EQ(later.back().X, 1);
}

TEST_F(IntroTest, NoGrainSettlesBeforeTheVeilIsFullyOpenAndLateGrainsNeverSettle) {
    std::vector<std::pair<int32_t, int32_t>> all;
    for (int32_t x = 0; x < kIntroColumns; ++x)
        for (int32_t y = 0; y < kIntroRows; ++y) all.push_back({x, y});
    const rt::Image picture = MaskPicture(all, 51);
    ReadIntroMask(intro, &picture);
    StartIntro(intro);
    rt::RecordingSound sound;
    for (int32_t frame = 1; frame <= 254; ++frame) {
        StepIntroVeil(intro, sound);
        MoveSandGrains(intro, grains);
        for (const SandGrainRecord& g : Grains(grains)) ASSERT_GE(g.Value, 255) << "frame " << frame;
    }
    ASSERT_EQ(intro.IntroFade, 1);
    for (int32_t frame = 255; frame <= 280; ++frame) {
        StepIntroVeil(intro, sound);
        MoveSandGrains(intro, grains);
    }
    int32_t settled = 0;
    for (const SandGrainRecord& g : Grains(grains)) {
        if (g.Value < 255) {
            ++settled;
            EXPECT_EQ(g.Value, 50);
            EXPECT_EQ(MaskAt(intro, g.X, g.Y), kFreeCell) << "a settled grain takes its cell";
        } else if (g.X < 200) {
            // Grains added since the veil opened: too young to have come from before.
            EXPECT_GE(g.Value, 511);
            EXPECT_LE(g.Value, 516);
        }
    }
    EXPECT_GT(settled, 0);
}

TEST_F(IntroTest, SettledGrainRests400FramesThenBlowsAwayAndTheIntroIsDone) {
    const rt::Image picture = MaskPicture({{5, 7}}, 101);
    ReadIntroMask(intro, &picture);
    StartIntro(intro);
    intro.IntroFade = 0;
    AddSandGrain(grains, 5, 7, 255, 0);
    MoveSandGrains(intro, grains);
    ASSERT_TRUE(grains.First());
    EXPECT_EQ(grains.Current().Value, 100);
    EXPECT_EQ(grains.Current().Timer, 9);
    EXPECT_EQ(MaskAt(intro, 5, 7), kFreeCell);
    for (int32_t frame = 2; frame <= 400; ++frame) MoveSandGrains(intro, grains);
    ASSERT_TRUE(grains.First());
    EXPECT_EQ(grains.Current().Value, 100);
    EXPECT_EQ(grains.Current().X, 5);
    EXPECT_EQ(intro.IntroDone, 0);
    MoveSandGrains(intro, grains);
    ASSERT_TRUE(grains.First());
    // The second step of frame 401 passes 4000; the eight after it move the grain on.
    EXPECT_EQ(grains.Current().Value, 255);
    EXPECT_EQ(grains.Current().X, 13);
    EXPECT_EQ(intro.IntroDone, 1);
}

TEST_F(IntroTest, FrameDrawsTheVisibleGrainsWithTheLowByteOfTheirValueThenTheVeil) {
    rt::RecordingScreen screen;
    screen.Open(800, 600, 32, rt::ScreenKind::FullScreen);
    screen.ClearCalls();
    intro.IntroFade = 77;
    for (const SandGrainRecord& g :
         {SandGrainRecord{3, 2, 10, 0}, SandGrainRecord{3, 2, 11, 0}, SandGrainRecord{255, 191, 200, 30},
          SandGrainRecord{10, 10, 256, 0}, SandGrainRecord{1, 1, 515, 0}})
        AddSandGrain(grains, g.X, g.Y, g.Value, g.Timer);
    DrawIntro(screen, intro, grains, {800, 600, 0.78125f});
    std::vector<std::string> calls;
    for (const rt::ScreenCall& c : screen.Calls()) {
        std::string call = c.op;
        const size_t shown = c.op == "DrawSprite3D" ? 4 : c.args.size();
        for (size_t i = 0; i < shown; ++i) call += " " + std::to_string(c.args[i]);
        calls.push_back(call);
    }
    // R(4 x S) and R(4 y S) at S = 0.78125: 9.375, 6.25, 796.875, 596.875, 31.25, 3.125.
    EXPECT_EQ(calls, (std::vector<std::string>{"Begin3DFrame", "DrawSprite3D 0 9 6 11",
                                               "DrawSprite3D 0 797 597 200", "DrawSprite3D 0 31 31 0",
                                               "DrawSprite3D 0 3 3 3", "SetSprite3DSize 9012 800 600",
                                               "DrawSprite3D 9012 0 0 77", "End3DFrame"}));
    EXPECT_EQ(intro.SettledCount, 3);
}

class IntroScreensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::harness::Settings fast;
        fast.fast = true;
        rt::harness::SetForTests(fast);
        rt::SeedRandom(3);
        ReadIntroMask(game.Intro, nullptr);
    }
    void TearDown() override { rt::harness::SetForTests({}); }
    void Key(bool down) { game.Input->Apply({rt::InputEvent::Kind::Key, kEscape, down}); }
    size_t Flips() const { return rec.Screen.CallsNamed("Flip").size(); }

    startup_test::RecordingGame rec;
    game::Game& game = rec.Game;
};

TEST_F(IntroScreensTest, EscapeEndsTheIntroInTheFrameThatSeesItReleased) {
    StartIntro(game.Intro);
    EXPECT_TRUE(RunIntroFrame(game));
    Key(true);
    EXPECT_TRUE(RunIntroFrame(game));
    Key(false);
    EXPECT_FALSE(RunIntroFrame(game));
    EXPECT_EQ(game.Intro.IntroFade, kVeilClosed);
    EXPECT_EQ(Flips(), 3u);
    // The frame was drawn before Escape closed the veil.
    const rt::ScreenCall veil = rec.Screen.CallsNamed("DrawSprite3D").back();
    EXPECT_EQ(veil.args[0], game::kBlackSquare);
    EXPECT_EQ(veil.args[3], 252);
}

TEST_F(IntroScreensTest, IntroEndsByItselfOnceTheGrainsOfThePictureHaveRestedAndLeft) {
    // The last column: grains from before the veil opened reach it after it opened, and settle at once.
    std::vector<std::pair<int32_t, int32_t>> column;
    for (int32_t y = 0; y < kIntroRows; ++y) column.push_back({255, y});
    const rt::Image picture = MaskPicture(column, 101);
    ReadIntroMask(game.Intro, &picture);
    StartIntro(game.Intro);
    int32_t frames = 0, firstSettled = 0, lastSettled = 0;
    bool more = true;
    while (more && frames < 2000) {
        more = RunIntroFrame(game);
        ++frames;
        if (game.Intro.SettledCount > 0) {
            if (firstSettled == 0) firstSettled = frames;
            lastSettled = frames;
        }
        rec.Screen.ClearCalls();
    }
    EXPECT_FALSE(more);
    EXPECT_EQ(game.Intro.IntroDone, 1);
    EXPECT_EQ(game.Intro.IntroFade, kVeilClosed);
    EXPECT_EQ(firstSettled, 255) << "the first frame with the veil open";
    EXPECT_GE(lastSettled, firstSettled + 400);
    EXPECT_EQ(frames, lastSettled + 256) << "the veil closes from the frame after the last grain left";
    EXPECT_EQ(rec.Sound.Volume(kIntroMusic), 100);
}

class StoryFile : public ::testing::Test {
  protected:
    rt::testing::TempProgramFolder folder;
};

TEST_F(StoryFile, FirstLinesOfTheFileAndEmptyLinesForTheRest) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::pair<size_t, std::string>> lines;
    };
    std::string many, longLine(300, 'x');
    for (int i = 0; i < 150; ++i) many += "Zeile " + std::to_string(i) + "\r\n";
    const std::vector<Case> cases = {
        {"CR LF and LF lines, Windows-1252 kept",
         "Im Jahr\r\nW\xFC"
         "ste\nSand",
         {{0, "Im Jahr"}, {1, "W\xFCste"}, {2, "Sand"}, {3, ""}, {100, ""}}},
        {"more than 101 lines", many, {{0, "Zeile 0"}, {100, "Zeile 100"}}},
        {"a line longer than any screen", longLine + "\r\nnach", {{0, std::string(255, 'x')}, {1, "nach"}}},
        {"empty file", "", {{0, ""}, {100, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("TXT/Geschichte.txt", c.bytes);
        const std::vector<std::string> lines = ReadStoryLines("TXT\\Geschichte.txt");
        ASSERT_EQ(lines.size(), 101u);
        for (const auto& [n, text] : c.lines) EXPECT_EQ(lines[n], text) << "line " << n;
    }
    const std::vector<std::string> missing = ReadStoryLines("TXT\\Fehlt.txt");
    ASSERT_EQ(missing.size(), 101u);
    EXPECT_TRUE(std::all_of(missing.begin(), missing.end(), [](const std::string& l) { return l.empty(); }));
}

TEST(StoryColour, WavesAlongTheLineAndIsBrightestInTheMiddleOfTheScreen) {
    struct Case {
        const char* what;
        MenuLayout layout;
        int32_t phase, scroll, line, letter;
        rt::Rgb colour;
    };
    const MenuLayout screen1024{1024, 768, 1.0f};
    const std::vector<Case> cases = {
        // wave 60 sin(50) = 45.96, brightness sin(90) = 1
        {"full brightness", screen1024, 0, 418, 0, 1, {226, 166, 106}},
        // wave 60 sin(90) = 60, brightness sin(30) = 0.5
        {"half brightness", screen1024, 20, 718, 0, 1, {120, 90, 60}},
        // wave 60 sin(190) = -10.42, brightness sin(90) = 1
        {"later line and letter", screen1024, 0, 518, 2, 3, {170, 110, 50}},
        {"at the bottom edge of the brightness", screen1024, 0, 868, 0, 1, {0, 0, 0}},
        // brightness sin(200) < 0 near the bottom of the tallest screen
        {"below the bright band", {1280, 1024, 1.25f}, 0, 149, 0, 1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoryLetterColour(c.layout, c.phase, c.scroll, c.line, c.letter), c.colour) << c.what;
    }
}

TEST(StoryDrawing, EachLetterAtItsColumnAndLineWithItsShadowFirst) {
    rt::RecordingScreen screen;
    screen.Open(1024, 768, 32, rt::ScreenKind::FullScreen);
    // The recording screen's default font is 16 pixels high and its letters 8 wide.
    StoryState story = StartStory(screen, rt::kDefaultFont, {"Ab", "", "C"});
    story.StoryScroll = 100;
    screen.ClearCalls();
    const MenuLayout layout{1024, 768, 1.0f};
    DrawStory(screen, story, layout, rt::kDefaultFont, 0);
    const auto text = [](int32_t x, int32_t y, rt::Rgb c, const char* letter) {
        return "DrawText 0 " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(c.r) + " " +
               std::to_string(c.g) + " " + std::to_string(c.b) + " \"" + letter + "\"";
    };
    const auto shadow = [](rt::Rgb c) {
        return rt::Rgb{static_cast<uint8_t>(c.r / 3), static_cast<uint8_t>(c.g / 2),
                       static_cast<uint8_t>(c.b / 3)};
    };
    const rt::Rgb a = StoryLetterColour(layout, 0, 100, 0, 1), b = StoryLetterColour(layout, 0, 100, 0, 2),
                  c = StoryLetterColour(layout, 0, 100, 2, 1);
    std::vector<std::string> calls;
    for (const rt::ScreenCall& call : screen.Calls()) calls.push_back(call.ToString());
    // x = R(30 S) + R(30 c S) - half the letter; y = H + R(50 S l) - the rise.
    EXPECT_EQ(calls, (std::vector<std::string>{text(60, 672, shadow(a), "A"), text(56, 668, a, "A"),
                                               text(90, 672, shadow(b), "b"), text(86, 668, b, "b"),
                                               text(60, 772, shadow(c), "C"), text(56, 768, c, "C")}));
}

TEST_F(IntroScreensTest, StoryRisesOnePixelAFrameUntil2200AndEscapeEndsItInTheSameFrame) {
    StoryState story = StartStory(rec.Screen, rt::kDefaultFont, {"Sand"});
    const uint32_t before = rt::Millisecs();
    EXPECT_TRUE(RunStoryFrame(game, story));
    EXPECT_EQ(story.StoryScroll, 1);
    EXPECT_EQ(game.Menu.WavePhase, 3);
    EXPECT_EQ(rt::Millisecs() - before, 7u + 25u) << "the 7 ms wait and the flip";
    int32_t frames = 1;
    while (RunStoryFrame(game, story)) ++frames;
    EXPECT_EQ(frames + 1, 2200);
    EXPECT_EQ(story.StoryScroll, kStoryEnd);

    StoryState again = StartStory(rec.Screen, rt::kDefaultFont, {"Sand"});
    rec.Screen.ClearCalls();
    Key(true);
    EXPECT_TRUE(RunStoryFrame(game, again));
    Key(false);
    EXPECT_FALSE(RunStoryFrame(game, again));
    EXPECT_EQ(again.StoryScroll, kStoryEnd);
    EXPECT_EQ(Flips(), 2u);
    EXPECT_EQ(rec.Screen.CallsNamed("DrawText").size(), 16u) << "four letters and their shadows, twice";
}

class IntroPreparation : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::harness::SetForTests({});
        folder.Write("BMP/Sand.bmp", Bmp(rt::Image(4, 4, rt::Argb(230, 180, 100))));
        folder.Write("BMP/Unbenannt.bmp", Bmp(MaskPicture({{0, 0}, {9, 9}}, 60)));
    }
    static std::string Bmp(const rt::Image& image) {
        const std::vector<uint8_t> bytes = rt::EncodeBmp24(image);
        return {bytes.begin(), bytes.end()};
    }
    startup_test::ProgramFolder folder{false};
    startup_test::RecordingGame rec{2};
    game::Game& game = rec.Game;
};

TEST_F(IntroPreparation, SprungSkipsBothScreensButTheMaskTheGrainAndTheMusicAreReady) {
    game.Settings.Sprung = 1;
    PrepareIntroAndStory(game);
    IntroAndStory(game);
    EXPECT_EQ(rec.Screen.CallsNamed("Flip").size(), 0u);
    EXPECT_EQ(game.FrontEnd.MenuState, kResolutionMenu);
    EXPECT_EQ(game.FrontEnd.MenuReveal, kRevealAll);
    EXPECT_EQ(game.Intro.MaskCellCount, 2);
    EXPECT_EQ(MaskAt(game.Intro, 9, 9), 59);
    const rt::Sprite3D* grain = rec.Screen.SpriteState(game::kScenePicture);
    ASSERT_NE(grain, nullptr);
    EXPECT_EQ(grain->width, 3) << "R(4 S) at 800 x 600";
    EXPECT_EQ(grain->height, 3);
    EXPECT_EQ(rec.Screen.PictureWidth(game::kScenePicture), 4) << "the grain replaced the mask picture";
    EXPECT_EQ(std::count(rec.Sound.Calls().begin(), rec.Sound.Calls().end(), "Play 5002"), 1);
}

TEST_F(IntroPreparation, WithoutTheMaskPictureNothingCanSettleAndTheMainMenuComesFirst) {
    folder.Remove("BMP/Unbenannt.bmp");
    game.FrontEnd.MenuState = 7;
    PrepareIntroAndStory(game);
    EXPECT_EQ(game.Intro.MaskCellCount, 0);
    EXPECT_EQ(game.FrontEnd.MenuState, kMainMenu);
    EXPECT_EQ(game.FrontEnd.MenuReveal, 0);
}

}  // namespace
}  // namespace shell
