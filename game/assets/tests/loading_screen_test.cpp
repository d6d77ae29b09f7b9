#include "game/assets/loading_screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/assets/pictures.h"
#include "game/testing/startup_support.h"
#include "runtime/core/clock.h"
#include "runtime/core/harness.h"

namespace {

using startup_test::RecordingGame;

constexpr int32_t kLogo = 7002, kEmpty = 7014, kFilled = 7016;
constexpr int32_t kNormal = static_cast<int32_t>(rt::BlendMode::Normal);
constexpr int32_t kTint = static_cast<int32_t>(rt::BlendMode::DestColorInvSrcAlpha);

// One DrawSprite3D as the recording screen saw it.
struct Draw {
    int32_t n, x, y, w, h, alpha, blend;
    friend bool operator==(const Draw&, const Draw&) = default;
};

std::ostream& operator<<(std::ostream& out, const Draw& d) {
    return out << "sprite " << d.n << " at " << d.x << "," << d.y << " size " << d.w << "x" << d.h
               << " alpha " << d.alpha << " blend " << d.blend;
}

std::vector<Draw> Draws(const rt::RecordingScreen& screen) {
    std::vector<Draw> draws;
    for (const rt::ScreenCall& c : screen.CallsNamed("DrawSprite3D"))
        draws.push_back({c.args[0], c.args[1], c.args[2], c.args[4], c.args[5], c.args[3], c.args[7]});
    return draws;
}

void GiveLoadingPictures(rt::Screen& screen) {
    for (int32_t n : {game::kLogo, kEmpty, kFilled}) {
        screen.CreatePicture(n, 16, 16);
        screen.CreateSprite3D(n);
    }
}

struct BarCase {
    int32_t auf;
    int32_t percent;
    rt::Rect logo;
    rt::Rect filled;  // w 0: not drawn
    rt::Rect empty;
};

void PrintTo(const BarCase& c, std::ostream* out) {
    *out << "Auf " << c.auf << " at " << c.percent << " percent";
}

class LoadingScreenGeometry : public ::testing::TestWithParam<BarCase> {};

TEST_P(LoadingScreenGeometry, LogoAndBarsInScreenPixels) {
    const BarCase& c = GetParam();
    RecordingGame g(c.auf);
    GiveLoadingPictures(g.Screen);
    g.Screen.ClearCalls();
    game::DrawLoadingScreen(g.Game, c.percent);

    std::vector<Draw> expected = {{game::kLogo, c.logo.x, c.logo.y, c.logo.w, c.logo.h, 255, kNormal}};
    for (const auto& [n, r] : {std::pair{kFilled, c.filled}, std::pair{kEmpty, c.empty}})
        if (r.w > 0)
            for (int twice = 0; twice < 2; ++twice) expected.push_back({n, r.x, r.y, r.w, r.h, 128, kTint});
    expected.push_back({game::kLogo, c.logo.x, c.logo.y, c.logo.w, c.logo.h, 64, kNormal});
    EXPECT_EQ(Draws(g.Screen), expected);
}

// Design values times ScreenScale, rounded half to even: at 800 x 600 R(16 S) = R(12.5) is 12 and
// R(5 * 16 S) = R(62.5) is 62; at 640 x 480 R(500 S) = R(312.5) is 312.
INSTANTIATE_TEST_SUITE_P(
    , LoadingScreenGeometry,
    ::testing::Values(BarCase{3, 40, {256, 128, 512, 512}, {264, 386, 198, 12}, {462, 386, 298, 12}},
                      BarCase{3, 5, {256, 128, 512, 512}, {264, 386, 23, 12}, {287, 386, 473, 12}},
                      BarCase{3, 0, {256, 128, 512, 512}, {}, {262, 386, 498, 12}},
                      BarCase{3, 100, {256, 128, 512, 512}, {264, 386, 498, 12}, {}},
                      BarCase{2, 40, {200, 100, 400, 400}, {207, 302, 154, 8}, {361, 302, 233, 8}},
                      BarCase{2, 16, {200, 100, 400, 400}, {207, 302, 60, 8}, {267, 302, 327, 8}},
                      BarCase{2, 0, {200, 100, 400, 400}, {}, {205, 302, 389, 8}},
                      BarCase{2, 100, {200, 100, 400, 400}, {207, 302, 389, 8}, {}},
                      BarCase{1, 100, {160, 80, 320, 320}, {166, 242, 310, 6}, {}},
                      BarCase{5, 73, {320, 160, 640, 640}, {330, 482, 454, 16}, {784, 482, 167, 16}}),
    [](const auto& info) {
        return "Auf" + std::to_string(info.param.auf) + "At" + std::to_string(info.param.percent);
    });

TEST(LoadingScreen, OneFrameInTwo3DFramesThenShownAndCleared) {
    RecordingGame g;
    GiveLoadingPictures(g.Screen);
    g.Screen.ClearCalls();
    game::DrawLoadingScreen(g.Game, 40);
    std::vector<std::string> ops;
    for (const rt::ScreenCall& c : g.Screen.Calls())
        if (c.op != "SetSprite3DSize" && c.op != "DrawSprite3D") ops.push_back(c.ToString());
    EXPECT_EQ(ops,
              (std::vector<std::string>{"ClearScreen 0 0 0", "Begin3DFrame", "SetBlendMode 1", "End3DFrame",
                                        "Begin3DFrame", "End3DFrame", "Flip", "ClearScreen 0 0 0"}));
}

// A loader shows its percentage once per step; the same percentage again right after is the picture on
// show: it counts its flip but draws nothing and does not wait for the frame rate.
TEST(LoadingScreen, TheSamePercentageAgainOnlyCountsItsFlip) {
    RecordingGame g;
    GiveLoadingPictures(g.Screen);
    rt::SetFrameRate(1);  // a paced flip would wait a second
    const auto start = std::chrono::steady_clock::now();
    const int32_t flips = rt::harness::FlipsDone();
    game::DrawLoadingScreen(g.Game, 40);
    const size_t drawn = g.Screen.CallsNamed("DrawSprite3D").size();
    game::DrawLoadingScreen(g.Game, 40);
    game::DrawLoadingScreen(g.Game, 40);
    EXPECT_EQ(g.Screen.CallsNamed("DrawSprite3D").size(), drawn);
    EXPECT_EQ(rt::harness::FlipsDone(), flips + 3);
    // A new percentage, or the same one after another picture was shown, is drawn again.
    game::DrawLoadingScreen(g.Game, 41);
    EXPECT_EQ(g.Screen.CallsNamed("DrawSprite3D").size(), 2 * drawn);
    g.Screen.Flip();
    game::DrawLoadingScreen(g.Game, 41);
    EXPECT_EQ(g.Screen.CallsNamed("DrawSprite3D").size(), 3 * drawn);
    rt::SetFrameRate(0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500))
        << "only the game's own flip waits for the frame rate";
}

// A screenshot of a repeated flip shows the loading screen, not the cleared back buffer.
TEST(LoadingScreen, AFlipWantedAsAScreenshotIsDrawn) {
    RecordingGame g;
    GiveLoadingPictures(g.Screen);
    game::DrawLoadingScreen(g.Game, 60);
    const size_t drawn = g.Screen.CallsNamed("DrawSprite3D").size();
    rt::harness::Settings hooks = rt::harness::Get();
    hooks.shotAt = {rt::harness::FlipsDone() + 1};
    rt::harness::SetForTests(hooks);
    game::DrawLoadingScreen(g.Game, 60);
    hooks.shotAt = {};
    rt::harness::SetForTests(hooks);
    EXPECT_EQ(g.Screen.CallsNamed("DrawSprite3D").size(), 2 * drawn);
}

}  // namespace
