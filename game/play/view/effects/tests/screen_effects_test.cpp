// The four screen effects of the map view's last passes, on the real SDL renderer under the offscreen
// driver: the fire's glow adds its colour, the darkness multiplies the screen by 1 - alpha / 255 whatever
// its picture's colour, the night lights multiply it by 1 + their colour, and the fog edges by 1 - theirs.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>

#include "game/play/view/effects/day_and_night.h"
#include "game/play/view/effects/effect_walk.h"
#include "game/play/view/effects/shots_and_effects.h"
#include "game/play/view/fog_edges.h"
#include "game/play/world/add_records.h"
#include "game/session/session.h"
#include "game/testing/headless_screen.h"
#include "game/testing/test_objects.h"

namespace play {
namespace {

constexpr int32_t kWidth = 1024, kHeight = 768;
constexpr int32_t kTolerance = 2;  // each blend rounds to 8 bits
constexpr int32_t kMidnight = 0;
constexpr int32_t kHour = 3600;

struct Colour {
    double r, g, b;
};

::testing::AssertionResult Near(uint32_t pixel, Colour want) {
    const rt::Rgb got = rt::RgbOf(pixel);
    const auto off = [](int32_t have, double should) {
        return std::abs(have - std::min(255.0, should)) > kTolerance;
    };
    if (!off(got.r, want.r) && !off(got.g, want.g) && !off(got.b, want.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << int{got.r} << "," << int{got.g} << "," << int{got.b}
                                         << ") is not (" << want.r << "," << want.g << "," << want.b << ")";
}

Colour Times(Colour c, Colour f) {
    return {c.r * f.r, c.g * f.g, c.b * f.b};
}

Colour Times(Colour c, double f) {
    return Times(c, {f, f, f});
}

class ScreenEffects : public ::testing::Test {
  protected:
    void SetUp() override {
        owned = testing::OpenHeadlessScreen(kWidth, kHeight);
        ASSERT_NE(owned, nullptr);
        game->Screen = owned.get();
        game->World->FogGrid.Fill(0);
        game->World->MapWidth = game->World->MapHeight = 23;
        game->World->LocalPlayer = 1;
        game->World->Players[1].Energy = 10;
        Fill(kGround);
    }

    rt::Screen& screen() { return *owned; }

    void Fill(Colour c) {
        screen().FillRect({0, 0, kWidth, kHeight},
                          {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b)});
    }

    // A one-pixel picture of a colour, stretched by every draw.
    void OnePixel(int32_t n, rt::Rgb colour) {
        ASSERT_TRUE(screen().CreatePicture(n, 1, 1));
        screen().EditPicture(n)->pixels[0] = rt::ToArgb(colour);
        screen().CreateSprite3D(n);
    }

    uint32_t At(int32_t x, int32_t y) { return screen().ReadScreen().At(x, y); }

    static constexpr Colour kGround{200, 120, 60};
    std::unique_ptr<rt::Screen> owned;
    std::unique_ptr<game::Session> session = std::make_unique<game::Session>();
    game::Session* game = session.get();
};

TEST_F(ScreenEffects, TheGlowAddsTheFiresColour) {
    Fill({60, 60, 60});
    OnePixel(21, {100, 50, 20});
    AddEffect(*game->World, 21, 20, 200, 200, 0, 0, 200);  // covers (180, 180) to (220, 220)
    screen().Begin3DFrame();
    DrawFireGlow(*game);
    screen().End3DFrame();
    const double a = 200 / 255.0;
    EXPECT_TRUE(Near(At(200, 200), {60 + 100 * a, 60 + 50 * a, 60 + 20 * a}));
    EXPECT_TRUE(Near(At(230, 200), {60, 60, 60}));
}

TEST_F(ScreenEffects, TheDarknessMultipliesByOneLessItsAlphaWhateverItsColour) {
    game->Settings.TagNacht = 1;
    for (rt::Rgb square : {rt::Rgb{255, 255, 255}, rt::Rgb{10, 200, 90}}) {
        OnePixel(9005, square);
        for (int32_t hour : {12, 9, 6, 5, 0}) {
            SCOPED_TRACE(hour);
            game->World->DayClock = hour * kHour;
            Fill(kGround);
            screen().Begin3DFrame();
            DrawDayAndNight(*game);
            screen().End3DFrame();
            const int32_t alpha = DarknessAlpha(DarknessSunLevel(hour * kHour));
            const Colour dark = Times(kGround, 1 - alpha / 255.0);
            EXPECT_TRUE(Near(At(0, 0), dark));
            EXPECT_TRUE(Near(At(kWidth - 1, kHeight - 1), dark));
        }
    }
    // At midnight the ground keeps 74 of 255 parts.
    EXPECT_TRUE(Near(At(500, 400), Times(kGround, 74 / 255.0)));
}

TEST_F(ScreenEffects, TheLightsMultiplyTheDarkenedScreenByOnePlusTheirColour) {
    game->Settings.TagNacht = 1;
    game->World->DayClock = kMidnight;
    OnePixel(9005, {255, 255, 255});
    OnePixel(9020, {128, 255, 0});
    OnePixel(9021, {64, 64, 64});
    AddTestUnit(*game->World, 2101, 10, 10);  // its cone covers (320, 257) to (448, 385)
    AddTestBuilding(*game->World, 1100, 2, 15);
    game->World->Buildings.Current().Width = game->World->Buildings.Current().Height = 64;
    // Player 2 has no energy: its unit throws no light.
    AddTestUnit(*game->World, 2101, 10, 20, 2);
    screen().Begin3DFrame();
    DrawDayAndNight(*game);
    screen().End3DFrame();
    const Colour dark = Times(kGround, 74 / 255.0);
    EXPECT_TRUE(Near(At(384, 321), Times(dark, {1 + 128 / 255.0, 2, 1})));
    EXPECT_TRUE(Near(At(80, 496), Times(dark, 1 + 64 / 255.0))) << "the building's light";
    EXPECT_TRUE(Near(At(384, 641), dark)) << "no energy, no light";
    EXPECT_TRUE(Near(At(700, 100), dark));
}

TEST_F(ScreenEffects, TheFogEdgesMultiplyByOneLessTheirColour) {
    for (int32_t x = 5; x <= 6; ++x)
        for (int32_t y = 5; y <= 6; ++y) game->World->FogGrid(x, y) = -1;
    game->World->DayClock = 12 * kHour;
    OnePixel(9005, {255, 255, 255});
    OnePixel(3965, {128, 0, 255});
    screen().SetSprite3DSize(3965, 32, 32);  // the block's square from (176, 176)
    screen().Begin3DFrame();
    DrawShotsAndEffects(*game);
    DrawFogEdges(*game);
    screen().End3DFrame();
    const Colour noon = Times(kGround, 1 - 1 / 255.0);
    EXPECT_TRUE(Near(At(192, 192), Times(noon, {1 - 128 / 255.0, 1, 0})));
    EXPECT_TRUE(Near(At(170, 192), noon)) << "beside it only the noon darkness";
}

}  // namespace
}  // namespace play
