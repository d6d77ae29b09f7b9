#include "game/play/loop/unit_walk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/play/loop/ground_phase.h"
#include "game/play/rules/ground/storm_wear.h"
#include "game/play/view/ground_drawing.h"
#include "game/play/view/unit_effects.h"
#include "game/play/world/add_records.h"
#include "game/testing/loop_test_game.h"
#include "game/testing/test_objects.h"

namespace play {
namespace {

using testing::LoopTestGame;

constexpr int32_t kTankType = 2402;
constexpr int32_t kInfantryType = 2101;
constexpr int32_t kTowerType = 1054;

class UnitUpkeep : public LoopTestGame {
  protected:
    UnitUpkeep() {
        screen.Open(1024, 768, 32, rt::ScreenKind::Window);
        world.FogGrid.Fill(0);
        game.Loop.FogPhase = 1;
        for (int32_t type : {kTankType, kTowerType}) world.PictureSizes.Set(type, 64, 64);
        world.PictureSizes.Set(kInfantryType, 32, 32);
    }

    UnitRecord& Add(int32_t type, float x, float y, int32_t owner = 1, int32_t lifeState = 0) {
        world.Units.Last();
        AddTestUnit(world, type, x, y, owner);
        UnitRecord& u = world.Units.Current();
        u.LifeState = lifeState;
        return u;
    }

    std::vector<EffectRecord> Effects(int32_t sprite) {
        std::vector<EffectRecord> found;
        world.Effects.ForEachConst([&](const EffectRecord& e) {
            if (e.Sprite == sprite) found.push_back(e);
        });
        return found;
    }
};

TEST_F(UnitUpkeep, EveryUnitCountsForItsOwnerAndAFinishedTowerCostsOneEnergyAFrame) {
    Add(kTankType, 3.5f, 3.5f, 1);
    UnitRecord& waiting = Add(kInfantryType, 8.5f, 8.5f, 1, -1);
    Add(kTowerType, 5, 5, 2);
    Add(kTankType, 6.5f, 6.5f, 2, 2);
    // A storm right on the waiting unit.
    AddSandstorm(world, 8.5f * 32, 8.5f * 32, 0, 0);
    game.Settings.Effekt_Spuren = 0;
    for (int32_t frame = 0; frame < 60; ++frame) {
        screen.ClearCalls();
        RunGroundPhase(game, RuleContextOf(game), feedback);
        RunUnitWalk(game);
        ASSERT_EQ(world.Players[1].ObjectCount, 2);
        ASSERT_EQ(world.Players[2].ObjectCount, 2);
        ASSERT_EQ(world.Players[1].Energy, 0);
        ASSERT_EQ(world.Players[2].Energy, -1);
        for (const rt::ScreenCall& c : screen.CallsNamed("DrawSprite3D"))
            ASSERT_NE(c.args[0], kInfantryType) << "a unit still to come is not drawn";
    }
    EXPECT_EQ(waiting.Hp, 100) << "nor worn down";
}

TEST_F(UnitUpkeep, AStormWearsDownWhatIsWithin125PixelsButNeverBelowAQuarter) {
    struct Case {
        std::vector<SandstormRecord> storms;
        float hp;
        int32_t draw;  // the frame's Random(5)
        float after;
    };
    // The unit stands at pixel (320, 320).
    const Case cases[] = {
        {{{444, 320}}, 100, 1, 97.51f},             // 124 pixels away: 1.24 + 1.25
        {{{445, 320}}, 100, 1, 100},                // 125 is out of reach
        {{{443.6f, 320}}, 100, 1, 97.51f},          // the storm's position is rounded
        {{{408, 408}}, 100, 1, 97.51f},             // 124.45 rounds to 124
        {{{320, 320}, {320, 420}}, 100, 1, 96.5f},  // each storm in reach hits
        {{{444, 320}}, 100, 0, 100},                // five frames in six nothing happens
        {{{320, 320}}, 25, 1, 25},                  // at a quarter it stops
        {{{320, 320}}, 25.5f, 1, 24.25f},           // the last hit may take it a little below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        world.Sandstorms.Clear();
        for (const SandstormRecord& s : c.storms) AddSandstorm(world, s.X, s.Y, 0, 0);
        float hp = c.hp;
        SeedNextDraw(5, c.draw);
        WearByStorms(world, 320, 320, hp, 100);
        EXPECT_FLOAT_EQ(hp, c.after);
    }
}

TEST_F(UnitUpkeep, APrintIsLaidAfterMovingOrTurningAndNetworkPeersRepeatTheirs) {
    struct Case {
        const char* what;
        float trackX, trackY, trackHeading;
        int32_t type, owner, netRole, laidBefore;
        bool effect, laid;  // a print effect; the unit's track fields taken over
        int32_t laidAfter;
    };
    // The unit stands at (5.5, 6.5) heading 90; it was last pushed 7 times.
    const Case cases[] = {
        {"first print", -100, -100, -100, kTankType, 1, 0, 0, true, true, 0},
        {"moved 0.42", 5.2f, 6.2f, 90, kTankType, 1, 0, 0, true, true, 0},
        {"moved 0.39", 5.25f, 6.2f, 90, kTankType, 1, 0, 0, false, false, 0},
        {"turned 31", 5.5f, 6.5f, 59, kTankType, 1, 0, 0, true, true, 0},
        {"turned 30", 5.5f, 6.5f, 120, kTankType, 1, 0, 0, false, false, 0},
        {"infantry", -100, -100, -100, kInfantryType, 1, 0, 0, true, true, 0},
        {"tower", -100, -100, -100, kTowerType, 1, 0, 0, false, false, 0},
        {"host, own", -100, -100, -100, kTankType, 1, 1, 0, true, true, 1},
        {"client, own, not due", 5.5f, 6.5f, 90, kTankType, 1, 2, 1, false, false, 0},
        {"host, peer's laid", -100, -100, -100, kTankType, 2, 1, 1, true, false, 1},
        {"client, peer's not laid", -100, -100, -100, kTankType, 2, 2, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.Units.Clear();
        world.Effects.Clear();
        UnitRecord& u = Add(c.type, 5.5f, 6.5f, c.owner);
        u.Heading = 90;
        u.PushCount = 7;
        u.TrackX = c.trackX;
        u.TrackY = c.trackY;
        u.TrackHeading = c.trackHeading;
        u.TrackLaid = c.laidBefore;
        LeaveTracks(game, u, c.netRole);
        const std::vector<EffectRecord> prints = Effects(c.type + 50);
        ASSERT_EQ(prints.size(), c.effect ? 1u : 0u);
        EXPECT_EQ(world.Effects.Count(), prints.size());
        if (c.effect) {
            const EffectRecord& e = prints[0];
            EXPECT_EQ(e.Size, c.type == kInfantryType ? 8 : 16);
            EXPECT_EQ(e.X, 176);
            EXPECT_EQ(e.Y, 208);
            EXPECT_EQ(e.Speed, 0);
            EXPECT_EQ(e.Direction, 90);
            EXPECT_EQ(e.Alpha, 100);
        }
        EXPECT_EQ(u.TrackX, c.laid ? 5.5f : c.trackX);
        EXPECT_EQ(u.TrackHeading, c.laid ? 90 : c.trackHeading);
        EXPECT_EQ(u.PushCount, c.laid ? 0 : 7);
        EXPECT_EQ(u.TrackLaid, c.laidAfter);
    }
}

TEST_F(UnitUpkeep, TracksNeedTheirSettingAndArePlacedByScreenScale) {
    game.Display.ScreenScale = 0.625f;
    Add(kTankType, 5.3f, 6.5f);
    game.Settings.Effekt_Spuren = 0;
    RunUnitWalk(game);
    EXPECT_TRUE(Effects(kTankType + 50).empty());
    game.Settings.Effekt_Spuren = 1;
    RunUnitWalk(game);
    const std::vector<EffectRecord> prints = Effects(kTankType + 50);
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].X, 106);  // 5.3 x 32 x 0.625 = 106.0
    EXPECT_EQ(prints[0].Y, 130);
}

TEST_F(UnitUpkeep, ADyingVehicleBurnsByItsSizeAndLeavesDebrisAndInfantryBleeds) {
    struct Case {
        int32_t type, width, blood;
        size_t fire, debris, bloodDrops;
    };
    const Case cases[] = {
        {kTankType, 64, 1, 20, 3, 0},    {kTankType, 32, 1, 5, 3, 0},  {kTankType, 64, 0, 20, 0, 0},
        {kInfantryType, 32, 1, 0, 0, 3}, {kTowerType, 64, 1, 0, 0, 0},
    };
    game.Settings.Effekt_Spuren = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " width " + std::to_string(c.width));
        world.Units.Clear();
        world.Effects.Clear();
        UnitRecord& u = Add(c.type, 10, 10, 1, 1);
        u.Width = c.width;
        game.Settings.Effekt_Blut = c.blood;
        RunUnitWalk(game);
        const std::vector<EffectRecord> fire = Effects(21);
        EXPECT_EQ(fire.size(), c.fire);
        EXPECT_EQ(Effects(19).size(), c.debris);
        EXPECT_EQ(Effects(20).size(), c.bloodDrops);
        for (const EffectRecord& e : fire) {
            // Scattered over the drawn picture around (320, 320).
            EXPECT_TRUE(e.Size >= 15 && e.Size <= 15 + c.width / 6) << e.Size;
            EXPECT_TRUE(e.X >= 320 - c.width / 4 && e.X <= 320 + c.width / 4) << e.X;
            EXPECT_TRUE(e.Y >= 320 - 16 && e.Y <= 320 + 16) << e.Y;
            EXPECT_TRUE(e.Speed >= 0 && e.Speed <= 100 && e.Alpha >= 200 && e.Alpha <= 250);
        }
        for (int32_t sprite : {19, 20})
            for (const EffectRecord& e : Effects(sprite)) {
                EXPECT_TRUE(e.X >= 320 - c.width / 2 && e.X <= 320 + c.width / 2) << e.X;
                EXPECT_EQ(e.Speed, 0);
            }
    }
}

TEST_F(UnitUpkeep, TheDeathSoundPlaysOnceAtLifeState3QuieterWithDistanceFromTheCursor) {
    struct Case {
        int32_t type, lifeState, effektSound, sound2d;
        float zoom;
        std::vector<std::string> calls;  // with the sound number's last digit as '?'
    };
    // The cursor at design (400, 300) over the world point (480, 260); the unit at pixel (320, 300).
    const Case cases[] = {
        {kTankType, 3, 1, -1, 1, {"Play 120?", "SetBalance 120? 0"}},
        {kTankType, 3, 1, 1, 1, {"Play 120?", "SetBalance 120? 0", "SetVolume 120? 84"}},  // 164.9 away
        {kTankType, 3, 1, 1, 2, {"Play 120?", "SetBalance 120? 0", "SetVolume 120? 81"}},  // from (280, 110)
        {kInfantryType, 3, 1, -1, 1, {"Play 121?", "SetBalance 121? 0"}},
        {kTankType, 2, 1, 1, 1, {}},
        {kTankType, 3, 0, 1, 1, {}},
        {kTowerType, 3, 1, 1, 1, {}},
    };
    game.Settings.Effekt_Spuren = 0;
    game.Cursor.MouseX = 400;
    game.Cursor.MouseY = 300;
    game.Camera = {-80, 40};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.lifeState));
        world.Units.Clear();
        Add(c.type, 10, 9.375f, 1, c.lifeState);
        game.Settings.Effekt_Sound = c.effektSound;
        game.Settings.F9_2D_Sound = c.sound2d;
        game.Display.Zoom = c.zoom;
        game.Display.ZoomScale = c.zoom;
        sound.ClearCalls();
        RunUnitWalk(game);
        std::vector<std::string> calls = sound.Calls();
        for (std::string& s : calls) {
            const size_t digit = s.find(c.type == kInfantryType ? "121" : "120");
            ASSERT_NE(digit, std::string::npos) << s;
            const char last = s[digit + 3];
            EXPECT_TRUE(c.type == kInfantryType ? last == '1' || last == '2' : last == '0' || last == '1')
                << s;
            s[digit + 3] = '?';
            if (const size_t again = s.find(s.substr(digit, 3), digit + 4); again != std::string::npos)
                s[again + 3] = '?';
        }
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(UnitUpkeep, ADamagedVehicleSmokesAndBelowAThirdAndAFifthBurnsMore) {
    struct Case {
        int32_t type;
        float hp;
        int32_t smokeLow, smokeHigh, fireLow, fireHigh;  // over 6000 frames at game speed 4
    };
    // Smoke: a chance of 1 in Round(hp / 10) + 2 for 4 tries of one half. Fire: 4 tries of a quarter below a
    // third, 4 more of a third below a fifth.
    const Case cases[] = {
        {kTankType, 50, 0, 0, 0, 0},
        {kTankType, 40, 1800, 2200, 0, 0},
        {kTankType, 30, 2150, 2650, 5700, 6300},
        {kTankType, 10, 3700, 4300, 13600, 14400},
        {kInfantryType, 10, 0, 0, 0, 0},
        {kTowerType, 10, 0, 0, 0, 0},
    };
    game.Settings.GameSpeed = 4;
    rt::SeedRandom(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.hp));
        world.Units.Clear();
        world.Effects.Clear();
        UnitRecord& u = Add(c.type, 10, 10);
        u.Hp = c.hp;
        for (int32_t frame = 0; frame < 6000; ++frame) EmitDamageSmoke(game, u);
        const std::vector<EffectRecord> smoke = Effects(22);
        const std::vector<EffectRecord> fire = Effects(21);
        EXPECT_EQ(smoke.size() + fire.size(), world.Effects.Count());
        EXPECT_TRUE(static_cast<int32_t>(smoke.size()) >= c.smokeLow &&
                    static_cast<int32_t>(smoke.size()) <= c.smokeHigh)
            << smoke.size();
        EXPECT_TRUE(static_cast<int32_t>(fire.size()) >= c.fireLow &&
                    static_cast<int32_t>(fire.size()) <= c.fireHigh)
            << fire.size();
        for (const EffectRecord& e : smoke) {
            ASSERT_TRUE(e.Size == 1 && e.X >= 312 && e.X <= 328 && e.Y >= 312 && e.Y <= 328)
                << e.X << "," << e.Y;
            ASSERT_TRUE(e.Speed <= 10 && e.Alpha >= 50 && e.Alpha <= 150);
        }
        for (const EffectRecord& e : fire) {
            ASSERT_TRUE(e.X == 320 && e.Y == 320 && e.Size >= 5 && e.Size <= 10) << e.X << "," << e.Size;
            ASSERT_TRUE(e.Speed <= 50 && e.Alpha >= 200 && e.Alpha <= 250);
        }
    }
}

TEST_F(UnitUpkeep, OneUnitAddsABoundedNumberOfEffectsAFrameWhateverItsValues) {
    game.Settings.Effekt_Spuren = 0;
    // As wide as the runtime lets a picture be: by the square of its width it would throw 1.3 million.
    UnitRecord& wide = Add(kTankType, 10, 10, 1, 1);
    wide.Width = 16384;
    wide.Height = 16384;
    RunUnitWalk(game);
    EXPECT_EQ(Effects(21).size(), 100u);
    // Hit points and a maximum below 0 from outside make the share left as large as the numbers go; a
    // game speed from outside asks for a thousand tries.
    world.Units.Clear();
    world.Effects.Clear();
    UnitRecord& u = Add(kTankType, 10, 10);
    u.Hp = -2147483648.0f;
    u.MaxHp = -1;
    game.Settings.GameSpeed = 1000;
    for (int32_t frame = 0; frame < 50; ++frame) EmitDamageSmoke(game, u);
    EXPECT_EQ(Effects(22).size(), 0u) << "a chance of 1 in 2^31";
    EXPECT_LE(Effects(21).size(), 50u * 200) << "two rounds of at most 100 tries a frame";
}

TEST_F(UnitUpkeep, SmokeAndFireNeedTheirSetting) {
    UnitRecord& u = Add(kTankType, 10, 10);
    u.Hp = 10;
    game.Settings.Effekt_Rauch = 0;
    game.Settings.Effekt_Spuren = 0;
    for (int32_t frame = 0; frame < 100; ++frame) RunUnitWalk(game);
    EXPECT_EQ(world.Effects.Count(), 0u);
}

}  // namespace
}  // namespace play
