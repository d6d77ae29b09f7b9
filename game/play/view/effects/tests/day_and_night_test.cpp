// The darkness of the time of day and the night lights of units and buildings over it.
#include "game/play/view/effects/day_and_night.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/view/effects/night_lights.h"
#include "game/testing/draw_calls.h"
#include "game/testing/loop_test_game.h"
#include "game/testing/test_objects.h"

namespace play {
namespace {

using testing::LoopTestGame;
using testing::SpriteDraw;
using testing::SpriteDraws;

constexpr int32_t kHourSeconds = 3600;
constexpr int32_t kMidnight = 0;

TEST(Darkness, ItsAlphaFollowsTheSunFromNoonToMidnight) {
    struct Case {
        int32_t hour, alpha;
    } const cases[] = {{12, 1}, {9, 8}, {15, 8}, {6, 91}, {18, 91}, {5, 127}, {19, 127}, {0, 181}};
    for (const Case& c : cases)
        EXPECT_EQ(DarknessAlpha(DarknessSunLevel(c.hour * kHourSeconds)), c.alpha) << c.hour;
}

// The first draw after a seed, so a test can see whether a call drew a random number.
int32_t NextDrawAfter(uint32_t seed) {
    rt::SeedRandom(seed);
    return rt::Random(1000000);
}

TEST(NightLights, AreOnBeforeFiveAndAfterSevenAndFlickerForNinetySecondsAfterSeven) {
    struct Case {
        int32_t dayClock;
        bool on, flickers;
    } const cases[] = {
        {kMidnight, true, false},
        {5 * kHourSeconds - 60, true, false},  // 04:59
        {5 * kHourSeconds, false, false},
        {12 * kHourSeconds, false, false},
        {19 * kHourSeconds, false, false},
        {19 * kHourSeconds + 1, true, true},
        {19 * kHourSeconds + 89, true, true},
        {19 * kHourSeconds + 90, true, false},  // 19:01:30
        {86399, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dayClock);
        if (c.flickers) {
            SeedNextDraw(1, 0);
            EXPECT_TRUE(NightLightsShine(c.dayClock));
            SeedNextDraw(1, 1);
            EXPECT_FALSE(NightLightsShine(c.dayClock));
            continue;
        }
        // Outside the flicker no number is drawn.
        const int32_t next = NextDrawAfter(5);
        rt::SeedRandom(5);
        EXPECT_EQ(NightLightsShine(c.dayClock), c.on);
        EXPECT_EQ(rt::Random(1000000), next);
    }
}

class DayAndNight : public LoopTestGame {
  protected:
    DayAndNight() {
        screen.Open(1024, 768, 32, rt::ScreenKind::Window);
        world.FogGrid.Fill(0);
        world.PlayerCount = 2;
        world.DayClock = kMidnight;
        game.Camera = {-40, 20};
        world.Players[1].Energy = 5;
        // Sprites to keep the drawn sizes and rotations.
        for (int32_t n : {9020, 9021}) {
            screen.CreatePicture(n, 256, 256);
            screen.CreateSprite3D(n);
        }
    }

    // The sprite draws of the lights, after the darkness.
    std::vector<SpriteDraw> Lights() {
        screen.ClearCalls();
        DrawDayAndNight(game);
        std::vector<SpriteDraw> draws = SpriteDraws(screen);
        EXPECT_FALSE(draws.empty());
        if (!draws.empty()) draws.erase(draws.begin());
        return draws;
    }

    std::vector<int32_t> Sizes(int32_t sprite) const {
        std::vector<int32_t> sides;
        for (const rt::ScreenCall& c : screen.CallsNamed("DrawSprite3D"))
            if (c.args[0] == sprite) sides.push_back(c.args[4]);
        return sides;
    }
};

TEST_F(DayAndNight, TheDarknessCoversTheWholeScreenAndSetsTheSunLevel) {
    SetDisplay(800, 600);
    world.DayClock = 9 * kHourSeconds;
    screen.ClearCalls();
    DrawDayAndNight(game);
    std::vector<std::string> calls;
    for (const rt::ScreenCall& c : screen.Calls()) calls.push_back(c.ToString());
    const auto blend = [](rt::BlendMode m) { return std::to_string(static_cast<int32_t>(m)); };
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "SetBlendMode " + blend(rt::BlendMode::InvDestAlphaInvSrcAlpha),
                         "SetSprite3DSize 9005 800 600",
                         "DrawSprite3D 9005 0 0 8 0 0 0 " + blend(rt::BlendMode::InvDestAlphaInvSrcAlpha),
                         "SetBlendMode " + blend(rt::BlendMode::DestColorInvSrcAlpha),
                     }));
    EXPECT_NEAR(game.MapDrawing.SunLevel, -82.7f, 0.05f);
}

TEST_F(DayAndNight, WithoutDayAndNightNeitherDarknessNorLightsAtAnyHour) {
    game.Settings.TagNacht = -1;
    game.MapDrawing.SunLevel = -45;
    AddTestUnit(world, 2402, 10.5f, 8.25f);
    for (int32_t hour : {0, 4, 12, 20}) {
        world.DayClock = hour * kHourSeconds;
        screen.ClearCalls();
        DrawDayAndNight(game);
        EXPECT_TRUE(screen.Calls().empty()) << hour;
    }
    EXPECT_EQ(game.MapDrawing.SunLevel, -45);
}

TEST_F(DayAndNight, EachKindOfUnitThrowsItsConesAhead) {
    AddTestUnit(world, 2402, 10.5f, 8.25f);  // a tank: two cones at 10 degrees to either side
    world.Units.Current().Heading = 30;
    AddTestUnit(world, 2101, 5, 5);   // infantry: one short cone
    AddTestUnit(world, 1054, 3, 12);  // a guard tower, at its cell's centre: one long cone
    world.Units.Current().Heading = 90;
    EXPECT_EQ(Lights(),
              (std::vector<SpriteDraw>{
                  {9020, 287, 202, 0}, {9020, 265, 240, 0}, {9020, 120, 117, 0}, {9020, -58, 420, 0}}));
    std::vector<int32_t> turns;
    for (const rt::ScreenCall& c : screen.CallsNamed("DrawSprite3D"))
        if (c.args[0] == 9020) turns.push_back(c.args[6]);
    EXPECT_EQ(turns, (std::vector<int32_t>{20, 40, 0, 90}));
    EXPECT_EQ(Sizes(9020), (std::vector<int32_t>{256, 256, 128, 256}));
    for (const rt::ScreenCall& c : screen.CallsNamed("DrawSprite3D"))
        if (c.args[0] == 9020) {
            EXPECT_EQ(c.args[7], static_cast<int32_t>(rt::BlendMode::DestColorInvSrcAlpha));
        }

    SetDisplay(1024, 768, 2);
    Lights();
    EXPECT_EQ(Sizes(9020), (std::vector<int32_t>{512, 512, 256, 512})) << "zoom 2";
}

TEST_F(DayAndNight, ABuildingsLightIsFourTimesItsDrawnWidthAndCentredOnIt) {
    AddTestBuilding(world, 1100, 6, 9);
    world.Buildings.Current().Width = world.Buildings.Current().Height = 128;
    AddTestBuilding(world, 1210, 2, 2);
    world.Buildings.Current().Width = 192;
    world.Buildings.Current().Height = 128;
    EXPECT_EQ(Lights(), (std::vector<SpriteDraw>{{9021, 56, 212, 0}, {9021, -120, -76, 0}}));
    EXPECT_EQ(Sizes(9021), (std::vector<int32_t>{256, 384}));
}

TEST_F(DayAndNight, OnlyLivingThingsOfPlayersWithEnergyOnSeenCellsShine) {
    world.FogGrid(30, 30) = 1;
    for (int32_t x = 29; x <= 31; ++x)
        for (int32_t y = 29; y <= 31; ++y) world.FogGrid(x, y) = -1;
    world.Players[2].Energy = 0;
    world.Players[3].Energy = -4;
    AddTestUnit(world, 2101, 5, 5);     // shines
    AddTestUnit(world, 2101, 6, 5, 2);  // no energy
    AddTestUnit(world, 2101, 7, 5, 3);  // less than none
    AddTestUnit(world, 2101, 8, 5, 9);  // an owner of no one's
    AddTestUnit(world, 2101, 30, 30);   // not seen now
    AddTestUnit(world, 2101, 9, 5);
    world.Units.Current().LifeState = 1;  // dying
    AddTestUnit(world, 2101, 10, 5);
    world.Units.Current().LifeState = -1;       // still to come
    AddTestBuilding(world, 1100, 6, 9);         // shines
    AddTestBuilding(world, 1100, 10, 9, 2);     // no energy
    AddTestBuilding(world, 1000, 12, 9);        // a wall
    AddTestBuilding(world, 1054, 14, 9);        // a tower under construction
    AddTestBuilding(world, 1100, 30, 30);       // not seen now
    AddTestBuilding(world, 1100, 16, 9, 1, 2);  // destroyed
    const std::vector<SpriteDraw> lights = Lights();
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_EQ(lights[0].Sprite, 9020);
    EXPECT_EQ(lights[1].Sprite, 9021);

    game.Settings.F9_DUNKEL = 0;
    EXPECT_EQ(Lights().size(), 4u) << "without the fog of war the unseen ones shine too";
}

TEST_F(DayAndNight, TheLightsShowAtNightOnlyAndFlickerRightAfterSeven) {
    AddTestUnit(world, 2101, 5, 5);
    struct Case {
        int32_t dayClock;
        size_t lights;
    } const cases[] = {{kMidnight, 1},         {4 * kHourSeconds, 1},  {6 * kHourSeconds, 0},
                       {12 * kHourSeconds, 0}, {19 * kHourSeconds, 0}, {20 * kHourSeconds, 1}};
    for (const Case& c : cases) {
        world.DayClock = c.dayClock;
        EXPECT_EQ(Lights().size(), c.lights) << c.dayClock;
    }
    world.DayClock = 19 * kHourSeconds + 30;
    SeedNextDraw(1, 1);
    EXPECT_EQ(Lights().size(), 0u);
    SeedNextDraw(1, 0);
    EXPECT_EQ(Lights().size(), 1u);
}

}  // namespace
}  // namespace play
