#include "game/shell/pause/statistics_graphs.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "runtime/core/numbers.h"

namespace shell {
namespace {

constexpr rt::Rgb kBackground{32, 32, 32};
constexpr rt::Rgb kWhite{255, 255, 255};
constexpr rt::Rgb kBlack{0, 0, 0};
constexpr int32_t kLegendWidth = 400;
// Up to this many samples the curves fit between the two axes of the legend.
constexpr int32_t kSamplesInLegend = 300;
// Sample s lies at x = s + kLeftAxis, so the curves begin at the left axis.
constexpr int32_t kLeftAxis = 50;
constexpr int32_t kRightAxis = 350;
// The grey background, and past 300 samples the picture, is this much wider than the history.
constexpr int32_t kBackgroundBeyond = 100;
constexpr int32_t kGraphedPlayers = 4;
static_assert(play::kStatsSamples + kBackgroundBeyond <= rt::kMaxImageSide);

struct Curve {
    int32_t FrontEnd::*Shown;
    int32_t play::StatSample::*Count;
    float PixelsPerCount;
};

// In drawing order: units, buildings, money.
constexpr std::array<Curve, 3> kCurves{{
    {&FrontEnd::GraphShowUnits, &play::StatSample::Units, 4.0f},
    {&FrontEnd::GraphShowBuildings, &play::StatSample::Buildings, 4.0f},
    {&FrontEnd::GraphShowMoney, &play::StatSample::Money, 0.01f},
}};

constexpr std::array<int32_t FrontEnd::*, kGraphedPlayers> kPlayerSwitches{
    &FrontEnd::GraphShowPlayer1, &FrontEnd::GraphShowPlayer2, &FrontEnd::GraphShowPlayer3,
    &FrontEnd::GraphShowPlayer4};

// By player, then in the order of kCurves.
constexpr std::array<std::array<rt::Rgb, 3>, kGraphedPlayers> kCurveColours{{
    {{{64, 64, 255}, {0, 0, 191}, {64, 64, 128}}},
    {{{255, 64, 64}, {191, 0, 0}, {128, 64, 64}}},
    {{{64, 255, 64}, {0, 191, 0}, {64, 128, 64}}},
    {{{255, 255, 64}, {191, 191, 0}, {128, 128, 64}}},
}};

struct Label {
    std::string_view Text;
    int32_t X;
    int32_t Y;
};

constexpr std::array<Label, 4> kHeadLabels{{
    {"E/O", 20, 0},
    {"in 1", 20, 20},
    {"Geld", 360, 0},
    {"in 10\xB3", 360, 20},
}};

// Their top edge lies at Round(h + AxisOffset), h the time axis.
struct AxisLabel {
    std::string_view Text;
    int32_t X;
    float AxisOffset;
};

constexpr std::array<AxisLabel, 7> kAxisLabels{{
    {"Zeit", 25, 2.0f},
    {"10", 20, -50.0f},
    {"20", 20, -90.0f},
    {"30", 20, -130.0f},
    {"5", 360, -60.0f},
    {"10", 360, -110.0f},
    {"15", 360, -160.0f},
}};

constexpr std::array<float, 3> kTickHeights{50.0f, 100.0f, 150.0f};

bool IsShown(int32_t graphSwitch) {
    return graphSwitch == 1;
}

int32_t ImageWidth(int32_t samples) {
    return samples < kSamplesInLegend ? kLegendWidth : samples + kBackgroundBeyond;
}

// The segment from sample s - 1 to sample s, two pixels thick.
void DrawSegment(rt::Screen& screen, int32_t s, float h, float from, float to, rt::Rgb colour) {
    for (float below : {0.0f, 1.0f})
        screen.DrawLine(s + kLeftAxis - 1, rt::Round(h - from + below), s + kLeftAxis,
                        rt::Round(h - to + below), colour);
}

void DrawCurves(rt::Screen& screen, const play::World& world, const FrontEnd& switches, int32_t samples,
                float h) {
    const int32_t players = std::min(world.PlayerCount, kGraphedPlayers);
    for (int32_t p = 1; p <= players; ++p) {
        if (!IsShown(switches.*kPlayerSwitches[p - 1])) continue;
        const auto& history = world.StatsHistory[p];
        for (int32_t s = 1; s < samples; ++s) {
            for (size_t k = 0; k < kCurves.size(); ++k) {
                const Curve& curve = kCurves[k];
                if (!IsShown(switches.*curve.Shown)) continue;
                const float from = static_cast<float>(history[s - 1].*curve.Count) * curve.PixelsPerCount;
                const float to = static_cast<float>(history[s].*curve.Count) * curve.PixelsPerCount;
                DrawSegment(screen, s, h, from, to, kCurveColours[p - 1][k]);
            }
        }
    }
}

void DrawVerticalAxis(rt::Screen& screen, int32_t x, int32_t foot, int32_t tickFrom, float h) {
    screen.DrawLine(x, 0, x, foot, kWhite);
    screen.DrawLine(x - 5, 5, x, 0, kWhite);
    screen.DrawLine(x, 0, x + 5, 5, kWhite);
    for (float height : kTickHeights) {
        const int32_t y = rt::Round(h - height);
        screen.DrawLine(tickFrom, y, tickFrom + 5, y, kWhite);
    }
}

void DrawLegend(rt::Screen& screen, float h) {
    DrawVerticalAxis(screen, kLeftAxis, rt::Round(h + 5.0f), kLeftAxis - 5, h);
    DrawVerticalAxis(screen, kRightAxis, rt::Round(h + 5.0f), kRightAxis, h);
    const int32_t axis = rt::Round(h);
    screen.DrawLine(0, axis, kLegendWidth, axis, kWhite);
    screen.DrawLine(370, rt::Round(h - 5.0f), 375, axis, kWhite);
    screen.DrawLine(375, axis, 370, rt::Round(h + 5.0f), kWhite);
    for (const Label& label : kHeadLabels)
        screen.DrawText(rt::kDefaultFont, label.X, label.Y, label.Text, kWhite);
    for (const AxisLabel& label : kAxisLabels)
        screen.DrawText(rt::kDefaultFont, label.X, rt::Round(h + label.AxisOffset), label.Text, kWhite);
}

}  // namespace

void DrawStatisticsGraphs(game::Game& game) {
    rt::Screen& screen = *game.Screen;
    const play::World& world = *game.World;
    const float h = static_cast<float>(game.Display.ScreenHeight) * 0.4f;
    game.GraphPictures.GraphHeight = h;
    const int32_t height = rt::Round(h + 20.0f);
    const int32_t samples = std::clamp(world.StatsSampleIndex, 0, play::kStatsSamples);

    screen.CreatePicture(game::kGraphImage, ImageWidth(samples), height);
    screen.SetDrawTarget(game::kGraphImage);
    screen.FillRect({0, 0, samples + kBackgroundBeyond, height}, kBackground);
    DrawCurves(screen, world, game.FrontEnd, samples, h);

    screen.CreatePicture(game::kGraphLegend, kLegendWidth, height);
    screen.SetPictureKey(game::kGraphLegend, kBlack);
    screen.SetDrawTarget(game::kGraphLegend);
    DrawLegend(screen, h);
    screen.SetDrawTarget(rt::kScreenTarget);
}

}  // namespace shell
