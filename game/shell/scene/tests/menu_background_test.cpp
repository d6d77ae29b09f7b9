#include "game/shell/scene/menu_background.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/assets/pictures.h"
#include "game/common/distance.h"
#include "game/shell/scene/menu_globe.h"
#include "game/shell/scene/menu_stars.h"
#include "game/testing/menu_test_sizes.h"
#include "game/testing/null_screen.h"
#include "runtime/core/numbers.h"
#include "runtime/media/recording_screen.h"

namespace shell {
namespace {

using Corners = std::array<rt::Point, 4>;

constexpr int32_t kColumns = 37;
constexpr int32_t kRows = 19;

constexpr int32_t Slice(int32_t row, int32_t column) {
    return game::kGlobeSliceBase + 100 * row + column;
}

int32_t BlendOf(rt::BlendMode mode) {
    return static_cast<int32_t>(mode);
}

class MenuBackgroundTest : public ::testing::TestWithParam<testing::MenuSize> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(screen.Open(layout.ScreenWidth, layout.ScreenHeight, 32, rt::ScreenKind::Window));
        MakeSprite(game::kLightSpot, 256, 256);
        MakeSprite(game::kSun, 256, 256);
        for (int32_t row = 0; row < kRows; ++row)
            for (int32_t column = 0; column < kColumns; ++column) MakeSprite(Slice(row, column), 24, 20);
        rt::SeedRandom(7);
    }

    void MakeSprite(int32_t n, int32_t w, int32_t h) {
        screen.CreatePicture(n, w, h);
        screen.CreateSprite3D(n);
    }

    void Prepare() {
        PrepareMenuBackground(layout, 9, globe, stars, [this](int32_t n, std::string_view file) {
            loads.emplace_back(n, std::string(file));
            MakeSprite(n, 32, 32);
        });
    }

    void Frame() {
        screen.ClearCalls();
        DrawMenuBackground(screen, layout, globe, stars, spinAngle);
    }

    // Draws the globe turned to angle degrees, as the frame that reaches it.
    void GlobeAt(float angle) {
        globe.GlobeAngle = angle - 0.2f;
        screen.ClearCalls();
        DrawGlobe(screen, layout, globe);
        ASSERT_EQ(globe.GlobeAngle, angle);
    }

    std::vector<rt::ScreenCall> DrawsOf(int32_t n) const {
        std::vector<rt::ScreenCall> out;
        for (const rt::ScreenCall& c : screen.CallsNamed("DrawSprite3D"))
            if (c.args[0] == n) out.push_back(c);
        return out;
    }

    std::optional<Corners> CornersOf(int32_t n) const {
        for (const rt::ScreenCall& c : screen.CallsNamed("SetSprite3DCorners"))
            if (c.args[0] == n)
                return Corners{{{c.args[1], c.args[2]},
                                {c.args[3], c.args[4]},
                                {c.args[5], c.args[6]},
                                {c.args[7], c.args[8]}}};
        return std::nullopt;
    }

    std::vector<int32_t> DrawnCells() const {
        std::vector<int32_t> out;
        for (const rt::ScreenCall& c : screen.CallsNamed("SetSprite3DCorners")) out.push_back(c.args[0]);
        return out;
    }

    bool Is1024() const { return layout.ScreenWidth == 1024; }

    const MenuLayout layout = GetParam().Layout;
    rt::RecordingScreen screen;
    MenuGlobe globe;
    SandGrainList stars;
    int32_t spinAngle = 0;
    std::vector<std::pair<int32_t, std::string>> loads;
};

INSTANTIATE_TEST_SUITE_P(TwoSizes, MenuBackgroundTest,
                         ::testing::Values(testing::kSize1024, testing::kSize800), [](const auto& info) {
                             return "W" + std::to_string(info.param.Layout.ScreenWidth);
                         });

TEST_P(MenuBackgroundTest, PrepareLaysTheGlobeGridAndLoadsTheStar) {
    Prepare();
    EXPECT_EQ(globe.GlobeRadius, GetParam().GlobeRadius);
    EXPECT_EQ(globe.GlobeStep, 10.0f);
    // Column by column, each from the south pole up: longitudes 0 to 360, latitudes -90 to 90.
    ASSERT_EQ(globe.MenuParticles.Count(), static_cast<size_t>(kColumns * kRows));
    int32_t k = 0;
    globe.MenuParticles.ForEachConst([&k](const MenuParticleRecord& cell) {
        const int32_t column = k / kRows, row = k % kRows;
        EXPECT_TRUE(cell.Column == column && cell.Row == row && cell.Longitude == 10.0f * column &&
                    cell.Latitude == 10.0f * row - 90.0f)
            << "cell " << k;
        ++k;
    });
    EXPECT_EQ(loads, (std::vector<std::pair<int32_t, std::string>>{{game::kScenePicture, "BMP\\Stern.bmp"}}));
}

TEST_P(MenuBackgroundTest, StarsKeepClearOfTheGlobeAndTheSunsCorner) {
    const int32_t w = layout.ScreenWidth, h = layout.ScreenHeight;
    int32_t belowTheSun = 0, rightOfTheSunsCorner = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        rt::SeedRandom(seed);
        AddSandGrain(stars, 1, 2, 300, 4);  // a grain the intro left behind
        PlaceMenuStars(stars, layout);
        ASSERT_EQ(stars.Count(), static_cast<size_t>(kStarCount));
        stars.ForEachConst([&](const SandGrainRecord& star) {
            EXPECT_EQ(star.Value, kStarIdle);
            EXPECT_EQ(star.Timer, 0);
            EXPECT_TRUE(star.X >= 0 && star.X <= w && star.Y >= 0 && star.Y <= h) << star.X << "," << star.Y;
            EXPECT_GE(game::Distance(star.X, star.Y, w / 2, h / 2), 250.0f * layout.ScreenScale);
            if (star.X > w / 3 * 2) {
                EXPECT_GE(star.Y, h / 3 * 2) << star.X << "," << star.Y;
                ++belowTheSun;
            }
            if (star.Y < h / 3 * 2 && star.X > w / 2) ++rightOfTheSunsCorner;
        });
    }
    // The corner is cut out, not the whole right side or the whole top.
    EXPECT_GT(belowTheSun, 0);
    EXPECT_GT(rightOfTheSunsCorner, 0);
}

struct CornerCase {
    float angle;
    int32_t column;
    int32_t row;
    Corners at1024;
    Corners at800;
};

// Corners (lon, lat), (lon + 10, lat), (lon + 10, lat + 10), (lon, lat + 10) of the cell, turned by angle.
const CornerCase kCornerCases[] = {
    // On the equator, facing the viewer: the picture's top-left lies right and below its bottom-right.
    {0.0f,
     17,
     9,
     {{{554, 384}, {512, 384}, {512, 342}, {553, 342}}},
     {{{433, 300}, {400, 300}, {400, 267}, {432, 267}}}},
    // North of the equator, right of the centre.
    {0.0f,
     10,
     14,
     {{{664, 200}, {657, 200}, {625, 176}, {630, 176}}},
     {{{519, 156}, {514, 156}, {488, 137}, {493, 137}}}},
    // Near the south pole, left of the centre.
    {0.0f,
     24,
     2,
     {{{441, 610}, {435, 610}, {399, 592}, {408, 592}}},
     {{{344, 477}, {340, 477}, {312, 463}, {319, 463}}}},
    // The row above the north pole folds back below it.
    {0.0f,
     20,
     18,
     {{{512, 144}, {512, 144}, {491, 148}, {498, 148}}},
     {{{400, 112}, {400, 112}, {384, 115}, {389, 115}}}},
    // Turned so far that the cell is on its second turn (longitude 570).
    {270.0f,
     30,
     12,
     {{{408, 264}, {378, 264}, {394, 230}, {420, 230}}},
     {{{319, 206}, {295, 206}, {307, 179}, {328, 179}}}},
};

TEST_P(MenuBackgroundTest, GlobeCellsLieOnTheSphereWithTheirCornersInOrder) {
    Prepare();
    for (const CornerCase& c : kCornerCases) {
        SCOPED_TRACE(::testing::Message()
                     << "angle " << c.angle << " column " << c.column << " row " << c.row);
        GlobeAt(c.angle);
        const std::optional<Corners> corners = CornersOf(Slice(c.row, c.column));
        ASSERT_TRUE(corners);
        EXPECT_EQ(*corners, Is1024() ? c.at1024 : c.at800);
    }
}

TEST_P(MenuBackgroundTest, OnlyTheCellsFacingTheViewerAreDrawn) {
    Prepare();
    struct Case {
        float angle;
        std::vector<int32_t> columns;
    };
    const Case cases[] = {
        // Longitudes 70 and 270 themselves are left out.
        {0.0f, {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}},
        // Columns 33 to 35 are on their second turn; column 36 (longitude 465) would be too, but is never
        // drawn.
        {105.0f, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 33, 34, 35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "angle " << c.angle);
        GlobeAt(c.angle);
        std::vector<int32_t> expected;
        for (int32_t column : c.columns)
            for (int32_t row = 0; row < kRows; ++row) expected.push_back(Slice(row, column));
        EXPECT_EQ(DrawnCells(), expected);
    }
}

TEST_P(MenuBackgroundTest, AFrameDrawsItsLayersInOrderWithTheirBlendModes) {
    Prepare();
    Frame();
    const std::vector<rt::ScreenCall>& calls = screen.Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].ToString(), "Begin3DFrame");
    EXPECT_EQ(calls[1].ToString(), "SetFiltering 0");

    // Each globe cell: stretched onto its corners, drawn opaque, then drawn again with the flash.
    size_t i = 2;
    int32_t cells = 0;
    const std::string invDest = std::to_string(BlendOf(rt::BlendMode::InvDestColorSrcColor));
    const std::string addLight = std::to_string(BlendOf(rt::BlendMode::SrcAlphaDestAlpha));
    for (; i + 4 < calls.size() && calls[i].op == "SetSprite3DCorners"; i += 5, ++cells) {
        const int32_t n = calls[i].args[0];
        const std::string sprite = "DrawSprite3D " + std::to_string(n) + " 0 0 ";
        const std::string flash = std::to_string(globe.FlashAlpha);
        EXPECT_EQ(calls[i + 1].ToString(), "SetBlendMode " + invDest);
        EXPECT_EQ(calls[i + 2].ToString(), sprite + "255 24 20 0 " + invDest);
        EXPECT_EQ(calls[i + 3].ToString(), "SetBlendMode " + addLight);
        EXPECT_EQ(calls[i + 4].ToString(), sprite + flash + " 24 20 0 " + addLight);
    }
    // The first frame turns the globe to 0.2 degrees: columns 7 to 26 face the viewer.
    EXPECT_EQ(cells, 20 * kRows);

    // The drawn sizes and places of the light and the sun.
    struct Layers {
        std::string light;
        std::string sunSize;
        std::string sun;
    };
    const Layers layers = Is1024() ? Layers{"4999 262 -366 ", "256 256", "7001 700 0 "}
                                   : Layers{"4999 205 -286 ", "200 200", "7001 547 0 "};
    const std::string lightSize = Is1024() ? "1000 1000" : "781 781";
    std::vector<std::string> rest;
    for (; i < calls.size(); ++i) rest.push_back(calls[i].ToString());
    ASSERT_EQ(rest.size(), 10u + 5u * kStarCount);
    const std::vector<std::string> lightAndSun = {
        "SetFiltering 1",
        "SetBlendMode 1",
        "SetSprite3DSize 4999 " + lightSize,
        "DrawSprite3D " + layers.light + "200 " + lightSize + " 0 1",
        "DrawSprite3D " + layers.light + "100 " + lightSize + " 0 1",
        "End3DFrame",
        "Begin3DFrame",
        "SetSprite3DSize 7001 " + layers.sunSize,
    };
    EXPECT_EQ(std::vector<std::string>(rest.begin(), rest.begin() + 8), lightAndSun);
    EXPECT_EQ(rest[8].rfind("DrawSprite3D " + layers.sun, 0), 0u) << rest[8];
    EXPECT_TRUE(rest[8].ends_with(" " + layers.sunSize + " 0 0")) << rest[8];
    // Each star with normal blending: its twinkle, then its core.
    for (int32_t k = 0; k < kStarCount; ++k) {
        const size_t at = 9 + 5 * static_cast<size_t>(k);
        EXPECT_EQ(rest[at].rfind("SetSprite3DSize 0 ", 0), 0u);
        EXPECT_EQ(rest[at + 1].rfind("SetSprite3DRotation 0 ", 0), 0u);
        EXPECT_TRUE(rest[at + 2].rfind("DrawSprite3D 0 ", 0) == 0 && rest[at + 2].ends_with(" 0"))
            << rest[at + 2];
        EXPECT_EQ(rest[at + 3], "SetSprite3DSize 0 9 9");
        EXPECT_TRUE(rest[at + 4].rfind("DrawSprite3D 0 ", 0) == 0 && rest[at + 4].ends_with(" 9 9 0 0"))
            << rest[at + 4];
    }
    EXPECT_EQ(rest.back(), "End3DFrame");
}

TEST_P(MenuBackgroundTest, RandomNumbersAreDrawnInStatementOrder) {
    Prepare();
    int32_t flashes = 0, twinkles = 0;
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        globe.FlashCounter = 70 + static_cast<int32_t>(seed % 20);  // where the lightning can strike
        std::vector<SandGrainRecord> before;
        stars.ForEachConst([&before](const SandGrainRecord& star) { before.push_back(star); });
        const int32_t counterBefore = globe.FlashCounter;
        rt::SeedRandom(seed);
        Frame();

        // The same frame again, drawing the numbers as the statements come.
        rt::SeedRandom(seed);
        int32_t counter = counterBefore + rt::Random(3);
        if (counter > 100) counter = 0;
        int32_t flash = 0;
        const int32_t bound = rt::Random(10) + 5;
        for (int32_t k = 2; k <= bound; ++k)
            if (counter == rt::Random(2 * k) + 70) flash = 5 * k + rt::Random(3 * k + 10) + 10;
        EXPECT_EQ(globe.FlashCounter, counter);
        EXPECT_EQ(globe.FlashAlpha, flash);
        flashes += flash > 0 ? 1 : 0;
        const int32_t sunAlpha = 255 - rt::Random(25);
        ASSERT_EQ(DrawsOf(game::kSun).size(), 1u);
        EXPECT_EQ(DrawsOf(game::kSun)[0].args[3], sunAlpha);

        const std::vector<rt::ScreenCall> starDraws = DrawsOf(game::kScenePicture);
        ASSERT_EQ(starDraws.size(), 2 * before.size());
        std::vector<int32_t> expectedValues, values, expectedCores, cores;
        for (const SandGrainRecord& star : before) {
            int32_t v = star.Value;
            const bool chance = rt::Random(100) == 1;
            if (chance && v == kStarIdle) {
                v = -220;
                rt::Random(4);
                ++twinkles;
            }
            if (v > kStarIdle) v = v + 10 == 230 ? kStarIdle : v + 10;
            expectedValues.push_back(v);
            expectedCores.push_back(100 + rt::Random(155));
        }
        stars.ForEachConst([&values](const SandGrainRecord& star) { values.push_back(star.Value); });
        for (size_t k = 1; k < starDraws.size(); k += 2) cores.push_back(starDraws[k].args[3]);
        EXPECT_EQ(values, expectedValues);
        EXPECT_EQ(cores, expectedCores);
    }
    // Both branches that draw further numbers were taken.
    EXPECT_GT(flashes, 0);
    EXPECT_GT(twinkles, 0);
}

TEST_P(MenuBackgroundTest, TheSunFlickersInTheUpperRight) {
    Prepare();
    const int32_t size = rt::Round(256.0f * layout.ScreenScale);
    int32_t lowest = 255, highest = 0;
    for (int32_t frame = 0; frame < 400; ++frame) {
        Frame();
        const std::vector<rt::ScreenCall> draws = DrawsOf(game::kSun);
        ASSERT_EQ(draws.size(), 1u);
        const rt::ScreenCall& sun = draws[0];
        EXPECT_EQ(sun.args[1], Is1024() ? 700 : 547);
        EXPECT_EQ(sun.args[2], 0);
        EXPECT_EQ(sun.args[4], size);
        EXPECT_EQ(sun.args[5], size);
        EXPECT_EQ(sun.args[7], BlendOf(rt::BlendMode::Normal));
        lowest = std::min(lowest, sun.args[3]);
        highest = std::max(highest, sun.args[3]);
    }
    EXPECT_EQ(lowest, 230);
    EXPECT_EQ(highest, 255);
}

TEST_P(MenuBackgroundTest, ATwinkleGrowsSpinsAndFadesIn44Frames) {
    Prepare();
    stars.Clear();
    // Set off as a twinkle starts: its first frame shows -210.
    AddSandGrain(stars, 300, 200, -220, 2);
    struct Step {
        int32_t frame;  // 1 = the twinkle's first frame
        int32_t size;
        int32_t x, y;  // of the twinkle's top-left corner
        int32_t alpha;
    };
    // Halves of |v| / 20 round to even: v = -210 shifts by 10, -150 by 8, -50 by 2, 10 by 0, idle by 12.
    const Step steps[] = {
        {1, 2, 299, 199, 20},    {7, 8, 297, 197, 80},  {17, 18, 291, 191, 180}, {22, 23, 289, 189, 230},
        {23, 22, 289, 189, 220}, {44, 1, 300, 200, 10}, {45, 0, 301, 201, 0},    {46, 0, 301, 201, 0},
    };
    int32_t frame = 0, shown = 0;
    for (const Step& step : steps) {
        while (frame < step.frame) {
            ++frame;
            Frame();
            const std::vector<rt::ScreenCall> draws = DrawsOf(game::kScenePicture);
            ASSERT_EQ(draws.size(), 2u);
            shown += draws[0].args[4] > 0 ? 1 : 0;
            // The core: 9 x 9 at the star, unturned.
            EXPECT_EQ(draws[1].args[1], 296);
            EXPECT_EQ(draws[1].args[2], 196);
            EXPECT_TRUE(draws[1].args[3] >= 100 && draws[1].args[3] <= 255);
            EXPECT_EQ(draws[1].args[4], 9);
            EXPECT_EQ(draws[1].args[6], 0);
        }
        SCOPED_TRACE(::testing::Message() << "frame " << frame);
        const rt::ScreenCall twinkle = DrawsOf(game::kScenePicture)[0];
        EXPECT_EQ(twinkle.args[1], step.x);
        EXPECT_EQ(twinkle.args[2], step.y);
        EXPECT_EQ(twinkle.args[3], step.alpha);
        EXPECT_EQ(twinkle.args[4], step.size);
        EXPECT_EQ(twinkle.args[5], step.size);
        // Turned by the spin angle times the star's spin factor.
        EXPECT_EQ(twinkle.args[6], spinAngle * 2);
    }
    EXPECT_EQ(shown, 44);
    EXPECT_EQ(stars.Current().Value, kStarIdle);
}

TEST_P(MenuBackgroundTest, EveryCellTakesThisFramesFlash) {
    Prepare();
    int32_t flashFrames = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        globe.FlashCounter = 75;
        rt::SeedRandom(seed);
        Frame();
        if (globe.FlashAlpha == 0) continue;
        ++flashFrames;
        const std::vector<rt::ScreenCall> draws = screen.CallsNamed("DrawSprite3D");
        for (const rt::ScreenCall& c : draws)
            if (c.args[0] >= game::kGlobeSliceBase &&
                c.args[7] == BlendOf(rt::BlendMode::SrcAlphaDestAlpha)) {
                ASSERT_EQ(c.args[3], globe.FlashAlpha);
            }
    }
    EXPECT_GT(flashFrames, 0);
}

TEST(MenuLightning, FlashesOnlyWhileTheCounterIsInItsWindow) {
    rt::SeedRandom(11);
    MenuGlobe globe;
    int32_t flashes = 0, wraps = 0;
    for (int32_t frame = 0; frame < 20000; ++frame) {
        const int32_t before = globe.FlashCounter;
        UpdateLightning(globe);
        const int32_t counter = globe.FlashCounter;
        if (counter == 0 && before > 97) {
            ++wraps;  // passed 100
        } else {
            ASSERT_TRUE(counter >= before && counter <= before + 3) << before << " -> " << counter;
            ASSERT_LE(counter, 100);
        }
        if (counter < 70) {
            ASSERT_EQ(globe.FlashAlpha, 0) << "counter " << counter;
        } else if (globe.FlashAlpha != 0) {
            // k = 2 gives 20 to 36; k = 15 gives 85 to 140.
            ASSERT_TRUE(globe.FlashAlpha >= 20 && globe.FlashAlpha <= 140) << globe.FlashAlpha;
            ++flashes;
        }
    }
    EXPECT_GT(wraps, 100);
    EXPECT_GT(flashes, 100);
}

TEST(MenuSpinAngle, WrapsAbove36000) {
    const std::pair<int32_t, int32_t> cases[] = {
        {0, 5}, {35990, 35995}, {35995, 36000}, {35998, 3}, {36000, 5}};
    testing::NullScreen screen;
    ASSERT_TRUE(screen.Open(1024, 768, 32, rt::ScreenKind::Window));
    MenuGlobe globe;
    SandGrainList stars;
    for (const auto& [before, after] : cases) {
        int32_t spin = before;
        DrawMenuBackground(screen, testing::kSize1024.Layout, globe, stars, spin);
        EXPECT_EQ(spin, after) << before;
    }
}

TEST(MenuGlobeTurn, TurnsOnceIn1800Frames) {
    testing::NullScreen screen;
    ASSERT_TRUE(screen.Open(1024, 768, 32, rt::ScreenKind::Window));
    MenuGlobe globe;
    SetUpGlobe(globe, 9, 1.0f);
    for (int32_t frame = 1; frame < 1800; ++frame) DrawGlobe(screen, testing::kSize1024.Layout, globe);
    EXPECT_GT(globe.GlobeAngle, 359.7f);
    DrawGlobe(screen, testing::kSize1024.Layout, globe);
    EXPECT_GE(globe.GlobeAngle, 0.0f);
    EXPECT_LT(globe.GlobeAngle, 0.01f);
}

}  // namespace
}  // namespace shell
