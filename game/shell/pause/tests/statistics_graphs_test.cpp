#include "game/shell/pause/statistics_graphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "game/testing/startup_support.h"
#include "runtime/media/raster.h"

namespace rt {

void PrintTo(Rgb c, std::ostream* out) {
    *out << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
}

}  // namespace rt

namespace shell {
namespace {

using startup_test::RecordingGame;

constexpr rt::Rgb kBlack{0, 0, 0}, kGrey{32, 32, 32}, kWhite{255, 255, 255};
constexpr rt::Rgb kUnits1{64, 64, 255}, kBuildings1{0, 0, 191}, kMoney1{64, 64, 128};
constexpr rt::Rgb kUnits2{255, 64, 64}, kBuildings2{191, 0, 0}, kMoney2{128, 64, 64};

rt::Rgb PixelAt(const rt::Image& image, int32_t x, int32_t y) {
    return rt::RgbOf(image.At(x, y));
}

// The curves picture as it must be with no curve: grey over the history plus 100, black beyond.
rt::Image Background(int32_t width, int32_t height, int32_t greyWidth) {
    rt::Image image(width, height);
    rt::FillImageRect(image, {0, 0, greyWidth, height}, kGrey);
    return image;
}

void Paint(rt::Image& image, int32_t x, std::initializer_list<int32_t> ys, rt::Rgb colour) {
    for (int32_t y : ys) image.At(x, y) = rt::ToArgb(colour);
}

void ExpectSamePicture(const rt::Image& actual, const rt::Image& expected) {
    ASSERT_EQ(actual.width, expected.width);
    ASSERT_EQ(actual.height, expected.height);
    int32_t reported = 0;
    for (int32_t y = 0; y < actual.height; ++y)
        for (int32_t x = 0; x < actual.width; ++x)
            if (actual.At(x, y) != expected.At(x, y) && ++reported <= 10)
                ADD_FAILURE() << "pixel " << x << "," << y << " is "
                              << ::testing::PrintToString(PixelAt(actual, x, y)) << ", wanted "
                              << ::testing::PrintToString(PixelAt(expected, x, y));
    EXPECT_EQ(reported, 0) << "pixels differ";
}

class GraphsTest : public ::testing::Test {
  protected:
    explicit GraphsTest(int32_t auf = 3) : g(auf) {}

    const rt::Image& Curves() const { return *g.Screen.PictureImage(game::kGraphImage); }
    const rt::Image& Legend() const { return *g.Screen.PictureImage(game::kGraphLegend); }
    void History(int32_t player, std::initializer_list<play::StatSample> samples) {
        int32_t s = 0;
        for (const play::StatSample& sample : samples) world.StatsHistory[player][s++] = sample;
    }
    void ShowOnly(bool units, bool buildings, bool money) {
        g.Game.FrontEnd.GraphShowUnits = units ? 1 : -1;
        g.Game.FrontEnd.GraphShowBuildings = buildings ? 1 : -1;
        g.Game.FrontEnd.GraphShowMoney = money ? 1 : -1;
    }

    RecordingGame g;
    play::World& world = *g.Game.World;
};

struct SizeCase {
    int32_t auf;
    int32_t sampleIndex;
    float graphHeight;
    int32_t width, height, greyWidth;
};

void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << "Auf " << c.auf << " with StatsSampleIndex " << c.sampleIndex;
}

class GraphSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(GraphSizes, PicturesAreSizedByTheStoredHistoryAndGreyOverIt) {
    const SizeCase& c = GetParam();
    RecordingGame g(c.auf);
    g.Game.World->StatsSampleIndex = c.sampleIndex;
    DrawStatisticsGraphs(g.Game);
    EXPECT_EQ(g.Game.GraphPictures.GraphHeight, c.graphHeight);
    ExpectSamePicture(*g.Screen.PictureImage(game::kGraphImage), Background(c.width, c.height, c.greyWidth));
    EXPECT_EQ(g.Screen.PictureWidth(game::kGraphLegend), 400);
    EXPECT_EQ(g.Screen.PictureHeight(game::kGraphLegend), c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Histories, GraphSizes,
    ::testing::Values(SizeCase{3, 0, 307.2f, 400, 327, 100}, SizeCase{3, 1, 307.2f, 400, 327, 101},
                      SizeCase{3, 250, 307.2f, 400, 327, 350}, SizeCase{3, 299, 307.2f, 400, 327, 399},
                      SizeCase{3, 300, 307.2f, 400, 327, 400}, SizeCase{3, 301, 307.2f, 401, 327, 401},
                      SizeCase{3, 1000, 307.2f, 1100, 327, 1100}, SizeCase{2, 250, 240.0f, 400, 260, 350},
                      SizeCase{1, 1000, 192.0f, 1100, 212, 1100},
                      SizeCase{5, 10001, 409.6f, 10101, 430, 10101},
                      // Beyond the stored samples the picture stops growing.
                      SizeCase{3, 10002, 307.2f, 10101, 327, 10101},
                      SizeCase{3, INT_MAX, 307.2f, 10101, 327, 10101}));

TEST_F(GraphsTest, SegmentsJoinAtFourPixelsAUnitTwoPixelsThickWithoutTheLastPoint) {
    world.PlayerCount = 1;
    world.StatsSampleIndex = 4;
    ShowOnly(true, false, false);
    History(1, {{10, 0, 0}, {10, 0, 0}, {11, 0, 0}, {11, 0, 0}});
    DrawStatisticsGraphs(g.Game);

    // h = 307.2: ten units at R(267.2) = 267, eleven at 263; each line again one lower.
    rt::Image expected = Background(400, 327, 104);
    Paint(expected, 50, {267, 268}, kUnits1);
    Paint(expected, 51, {266, 267, 268}, kUnits1);
    Paint(expected, 52, {263, 264, 265, 266}, kUnits1);
    ExpectSamePicture(Curves(), expected);
    EXPECT_EQ(PixelAt(Curves(), 53, 263), kGrey) << "the last sample's own point is not set";
}

TEST_F(GraphsTest, MoneyIsAHundredthOfAPixelAndLeavesThePictureClipped) {
    world.PlayerCount = 1;
    world.StatsSampleIndex = 3;
    ShowOnly(false, false, true);
    History(1, {{0, 0, 0}, {0, 0, 2'000'000'000}, {0, 0, 2'000'000'000}});
    DrawStatisticsGraphs(g.Game);

    // The climb to y = R(307.2 - 2e7) leaves x = 50 only halfway up, far above the picture.
    rt::Image expected = Background(400, 327, 103);
    for (int32_t y = 0; y <= 308; ++y) Paint(expected, 50, {y}, kMoney1);
    ExpectSamePicture(Curves(), expected);

    History(1, {{0, 0, 1000}, {0, 0, 1000}, {0, 0, -1000}});
    DrawStatisticsGraphs(g.Game);
    expected = Background(400, 327, 103);
    Paint(expected, 50, {297, 298}, kMoney1);  // 1000 money: R(297.2)
    // Down to -1000 money at R(317.2): the steep segment changes column halfway.
    for (int32_t y = 297; y <= 307; ++y) Paint(expected, 51, {y}, kMoney1);
    for (int32_t y = 307; y <= 317; ++y) Paint(expected, 52, {y}, kMoney1);
    ExpectSamePicture(Curves(), expected);
}

struct SwitchCase {
    const char* name;
    int32_t player1, player2;
    bool units, buildings, money;
    rt::Rgb seen;
};

// Both players hold 10 units, 10 buildings and 4000 money, so all six curves lie on the same pixels and
// only the one drawn last shows.
TEST_F(GraphsTest, LaterCurvesCoverEarlierOnesAndSwitchesHideThem) {
    world.PlayerCount = 2;
    world.StatsSampleIndex = 3;
    for (int32_t p : {1, 2}) History(p, {{10, 10, 4000}, {10, 10, 4000}, {10, 10, 4000}});
    const SwitchCase cases[] = {
        {"all shown", 1, 1, true, true, true, kMoney2},
        {"player 2 hidden", 1, -1, true, true, true, kMoney1},
        {"player 2 hidden, no money", 1, -1, true, true, false, kBuildings1},
        {"no money", 1, 1, true, true, false, kBuildings2},
        {"units only", 1, 1, true, false, false, kUnits2},
        {"units only of player 1", 1, -1, true, false, false, kUnits1},
        {"no kind shown", 1, 1, false, false, false, kGrey},
        {"no player shown", -1, -1, true, true, true, kGrey},
        {"0 hides", 1, 0, true, true, true, kMoney1},
        {"2 hides", 2, 1, true, true, true, kMoney2},
        {"2 hides player 2 too", 1, 2, false, true, false, kBuildings1},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        g.Game.FrontEnd.GraphShowPlayer1 = c.player1;
        g.Game.FrontEnd.GraphShowPlayer2 = c.player2;
        ShowOnly(c.units, c.buildings, c.money);
        DrawStatisticsGraphs(g.Game);
        rt::Image expected = Background(400, 327, 103);
        for (int32_t x : {50, 51}) Paint(expected, x, {267, 268}, c.seen);
        ExpectSamePicture(Curves(), expected);
    }
}

TEST_F(GraphsTest, OnlyPlayersOneToFourOfTheMapHaveCurves) {
    world.StatsSampleIndex = 2;
    for (int32_t p = 1; p <= 6; ++p) History(p, {{p, 0, 0}, {p, 0, 0}});
    g.Game.FrontEnd.GraphShowPlayer3 = -1;
    ShowOnly(true, false, false);
    const rt::Rgb colours[] = {kUnits1, kUnits2, {64, 255, 64}, {255, 255, 64}};

    for (int32_t playerCount : {0, 2, 6}) {
        SCOPED_TRACE(playerCount);
        world.PlayerCount = playerCount;
        DrawStatisticsGraphs(g.Game);
        rt::Image expected = Background(400, 327, 102);
        // Player p at R(307.2 - 4p); player 3 is switched off.
        for (int32_t p = 1; p <= std::min(playerCount, 4); ++p)
            if (p != 3) Paint(expected, 50, {307 - 4 * p, 308 - 4 * p}, colours[p - 1]);
        ExpectSamePicture(Curves(), expected);
    }
}

TEST_F(GraphsTest, AFullHistoryDrawsItsLastStoredSampleAndNothingBeyond) {
    world.PlayerCount = 1;
    ShowOnly(true, false, false);
    for (play::StatSample& sample : world.StatsHistory[1]) sample.Units = 10;
    world.StatsHistory[1][play::kStatsSamples - 1].Units = 20;

    world.StatsSampleIndex = play::kStatsSamples;
    DrawStatisticsGraphs(g.Game);
    const rt::Image atLimit = Curves();
    ASSERT_EQ(atLimit.width, 10101);
    EXPECT_EQ(PixelAt(atLimit, 50, 267), kUnits1);
    EXPECT_EQ(PixelAt(atLimit, 10048, 268), kUnits1);
    // The climb to sample 10000 at x = 10050, y = R(227.2), without its end point.
    EXPECT_EQ(PixelAt(atLimit, 10049, 268), kUnits1);
    EXPECT_EQ(PixelAt(atLimit, 10050, 228), kUnits1);
    EXPECT_EQ(PixelAt(atLimit, 10050, 227), kGrey);
    EXPECT_EQ(PixelAt(atLimit, 10051, 267), kGrey);

    for (int32_t index : {play::kStatsSamples + 1, 50'000, INT_MAX}) {
        SCOPED_TRACE(index);
        world.StatsSampleIndex = index;
        DrawStatisticsGraphs(g.Game);
        ExpectSamePicture(Curves(), atLimit);
    }
}

TEST_F(GraphsTest, PicturesStartAnewAndDrawingReturnsToTheBackBuffer) {
    world.PlayerCount = 1;
    world.StatsSampleIndex = 1000;
    DrawStatisticsGraphs(g.Game);
    world.StatsSampleIndex = 10;
    g.Screen.ClearCalls();
    DrawStatisticsGraphs(g.Game);
    rt::Image expected = Background(400, 327, 110);
    for (int32_t x = 50; x < 59; ++x) Paint(expected, x, {307, 308}, kMoney1);  // zero money covers the rest
    ExpectSamePicture(Curves(), expected);
    const std::vector<rt::ScreenCall> targets = g.Screen.CallsNamed("SetDrawTarget");
    ASSERT_FALSE(targets.empty());
    EXPECT_EQ(targets.back().args, std::vector<int32_t>{rt::kScreenTarget});
}

struct LegendCase {
    int32_t auf;
    int32_t height;
    int32_t axis;                  // R(h)
    int32_t foot;                  // R(h + 5), the vertical axes' end
    std::array<int32_t, 3> ticks;  // R(h - 50), R(h - 100), R(h - 150)
    int32_t arrowTop;              // R(h - 5)
    // Top edges of "Zeit", "10", "20", "30" on the left and "5", "10", "15" on the right.
    std::array<int32_t, 7> labelY;
};

void PrintTo(const LegendCase& c, std::ostream* out) {
    *out << "Auf " << c.auf;
}

class GraphLegend : public ::testing::TestWithParam<LegendCase> {};

TEST_P(GraphLegend, AxesWithArrowsAndTicksInWhiteOnBlack) {
    const LegendCase& c = GetParam();
    RecordingGame g(c.auf);
    DrawStatisticsGraphs(g.Game);

    rt::Image expected(400, c.height);
    auto white = [&](int32_t x, int32_t y) { expected.At(x, y) = rt::ToArgb(kWhite); };
    for (int32_t axisX : {50, 350}) {
        for (int32_t y = 0; y < c.foot; ++y) white(axisX, y);
        for (int32_t k = 0; k < 5; ++k) {
            white(axisX - 5 + k, 5 - k);  // towards the tip
            white(axisX + k, k);          // away from it
        }
    }
    for (int32_t y : c.ticks)
        for (int32_t k = 0; k < 5; ++k) {
            white(45 + k, y);
            white(350 + k, y);
        }
    for (int32_t x = 0; x < 400; ++x) white(x, c.axis);
    for (int32_t k = 0; k < 5; ++k) {
        white(370 + k, c.arrowTop + k);
        white(375 - k, c.axis + k);
    }
    ExpectSamePicture(*g.Screen.PictureImage(game::kGraphLegend), expected);

    std::vector<std::string> texts;
    for (const rt::ScreenCall& call : g.Screen.CallsNamed("DrawText")) texts.push_back(call.ToString());
    const auto& y = c.labelY;
    auto text = [](int32_t x, int32_t top, const std::string& s) {
        return "DrawText 0 " + std::to_string(x) + " " + std::to_string(top) + " 255 255 255 \"" + s + "\"";
    };
    EXPECT_EQ(texts,
              (std::vector<std::string>{text(20, 0, "E/O"), text(20, 20, "in 1"), text(360, 0, "Geld"),
                                        text(360, 20, "in 10\xB3"), text(25, y[0], "Zeit"),
                                        text(20, y[1], "10"), text(20, y[2], "20"), text(20, y[3], "30"),
                                        text(360, y[4], "5"), text(360, y[5], "10"), text(360, y[6], "15")}));
}

INSTANTIATE_TEST_SUITE_P(
    TwoSizes, GraphLegend,
    ::testing::Values(
        // h = 307.2
        LegendCase{3, 327, 307, 312, {257, 207, 157}, 302, {309, 257, 217, 177, 247, 197, 147}},
        // h = 240
        LegendCase{2, 260, 240, 245, {190, 140, 90}, 235, {242, 190, 150, 110, 180, 130, 80}}));

TEST_F(GraphsTest, TheLegendLeavesOutItsBlackWhateverTheTransparentColourInForce) {
    g.Screen.SetTransparentColour({255, 0, 255});
    DrawStatisticsGraphs(g.Game);
    ASSERT_TRUE(g.Screen.CreatePicture(1, 400, 327));
    g.Screen.SetDrawTarget(1);
    g.Screen.FillRect({0, 0, 400, 327}, {200, 0, 0});
    g.Screen.DrawPicture(game::kGraphLegend, 0, 0, rt::Transparency::ColourKey);
    const rt::Image& shown = *g.Screen.PictureImage(1);
    EXPECT_EQ(PixelAt(shown, 50, 100), kWhite);
    EXPECT_EQ(PixelAt(shown, 200, 307), kWhite);
    EXPECT_EQ(PixelAt(shown, 200, 100), (rt::Rgb{200, 0, 0}));
    EXPECT_EQ(PixelAt(shown, 0, 0), (rt::Rgb{200, 0, 0}));
}

}  // namespace
}  // namespace shell
