#include "game/play/loop/building_walk.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/play/view/building_drawing.h"
#include "game/play/world/add_records.h"
#include "game/play/world/item_ids.h"
#include "game/testing/loop_test_game.h"
#include "game/testing/test_objects.h"

namespace play {
namespace {

using testing::LoopTestGame;

class BuildingUpkeep : public LoopTestGame {
  protected:
    BuildingUpkeep() {
        screen.Open(1024, 768, 32, rt::ScreenKind::Window);
        SetDisplay(1024, 768);
        world.FogGrid.Fill(0);
        game.Loop.FogPhase = 1;
    }

    // A 2 x 2 building at pixel (320, 320), complete unless progress says otherwise.
    BuildingRecord& Add(int32_t type, int32_t owner = 1, int32_t energy = 0, int32_t lifeState = 0,
                        float progress = 10) {
        world.Buildings.Last();
        AddTestBuilding(world, type, 10, 10, owner, lifeState);
        BuildingRecord& b = world.Buildings.Current();
        b.Width = 128;
        b.Height = 128;
        b.Energy = energy;
        b.Progress = progress;
        return b;
    }

    // One frame of the pass from counters at 0, as the ground layer leaves them.
    void Frame() {
        for (PlayerRecord& p : world.Players) {
            p.Energy = 0;
            p.ObjectCount = 0;
        }
        RunBuildingWalk(game, RuleContextOf(game), feedback);
    }

    size_t Effects(int32_t sprite) {
        size_t n = 0;
        world.Effects.ForEachConst([&](const EffectRecord& e) { n += e.Sprite == sprite; });
        return n;
    }
};

TEST_F(BuildingUpkeep, TheEnergyBalanceSumsCompleteBuildingsAndEveryBuildingCounts) {
    struct Case {
        const char* what;
        int32_t research732;
        float cellProgress;
        int32_t energy1, count1;
    };
    // Two solar cells (3 each) and a research lab (-4) of player 1; a delayed radar centre (-3) of player 2.
    const Case cases[] = {
        {"two cells and a lab", 0, 10, 2, 3},
        {"with research 732", 1, 10, 4, 3},
        {"a cell under construction", 1, 9.9f, 0, 3},  // only the first cell: 3 + 1 - 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.Buildings.Clear();
        world.Players[1].Research732 = c.research732;
        Add(kSolarCell, 1, 3, 0, c.cellProgress);
        Add(kSolarCell, 1, 3, 0, c.cellProgress);
        world.Buildings.First();
        world.Buildings.Current().Progress = 10;
        Add(kResearchLab, 1, -4, 2);  // dying still counts
        Add(kRadarCentre, 2, -3, -1);
        Add(kRadarCentre, 9, -3);  // an owner without a record
        Add(kRadarCentre, -1, -3);
        Frame();
        EXPECT_EQ(world.Players[1].Energy, c.energy1);
        EXPECT_EQ(world.Players[1].ObjectCount, c.count1);
        EXPECT_EQ(world.Players[2].Energy, -3) << "a building still to come balances";
        EXPECT_EQ(world.Players[2].ObjectCount, 1);
    }
}

TEST_F(BuildingUpkeep, TheBalanceOfEnergiesFromOutsideStaysInRange) {
    Add(1200, 1, std::numeric_limits<int32_t>::max());
    Add(1200, 1, std::numeric_limits<int32_t>::max());
    Add(1210, 2, std::numeric_limits<int32_t>::min());
    Add(1210, 2, -1);
    Frame();
    EXPECT_EQ(world.Players[1].Energy, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(world.Players[2].Energy, std::numeric_limits<int32_t>::min());
}

TEST_F(BuildingUpkeep, BuildingsStillToComeAreNotDrawnNorRevealNorWear) {
    game.Loop.FogPhase = 0;
    world.FogGrid.Fill(1);
    BuildingRecord& b = Add(1200, 1, 0, -1);
    AddSandstorm(world, 352, 352, 0, 0);
    for (int32_t frame = 0; frame < 30; ++frame) {
        screen.ClearCalls();
        Frame();
        EXPECT_TRUE(screen.CallsNamed("DrawSprite3D").empty());
    }
    EXPECT_EQ(world.FogGrid(10, 10), 1);
    EXPECT_EQ(b.Hp, 100);
    b.LifeState = 0;
    Frame();
    EXPECT_EQ(world.FogGrid(10, 10), 0) << "in play, the local player's building sees";
    EXPECT_EQ(world.FogGrid(18, 10), 0);
    EXPECT_EQ(world.FogGrid(19, 10), 1);
}

TEST_F(BuildingUpkeep, AStormIsMeasuredFromTheMiddleOfTheDrawnFootprint) {
    struct Case {
        float stormX, stormY, after;
    };
    // The footprint is drawn from (320, 320) to (384, 384).
    const Case cases[] = {
        {476, 352, 97.51f}, {477, 352, 100}, {352, 228, 97.51f}, {320, 320, 98.3f}};  // the corner: 45 away
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stormX) + "," + std::to_string(c.stormY));
        world.Buildings.Clear();
        world.Sandstorms.Clear();
        BuildingRecord& b = Add(1200);
        AddSandstorm(world, c.stormX, c.stormY, 0, 0);
        SeedNextDraw(5, 1);
        Frame();
        EXPECT_FLOAT_EQ(b.Hp, c.after);
    }
}

TEST_F(BuildingUpkeep, ADyingBuildingBurnsByItsSizeAndLeavesDebris) {
    struct Case {
        int32_t width, blood;
        size_t fire, debris;
    };
    const Case cases[] = {{128, 1, 40, 6}, {64, 1, 10, 3}, {128, 0, 40, 0}, {192, 1, 90, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        world.Buildings.Clear();
        world.Effects.Clear();
        BuildingRecord& b = Add(1200, 1, 0, 1);
        b.Width = c.width;
        b.Height = c.width;
        game.Settings.Effekt_Blut = c.blood;
        Frame();
        EXPECT_EQ(Effects(21), c.fire);
        EXPECT_EQ(Effects(19), c.debris);
        world.Effects.ForEachConst([&](const EffectRecord& e) {
            // Fire within the drawn footprint, debris up to a quarter of the picture beyond it.
            const int32_t from = e.Sprite == 21 ? 320 : 320 - c.width / 4;
            const int32_t to = e.Sprite == 21 ? 320 + c.width / 2 : 320 + c.width * 3 / 4;
            EXPECT_TRUE(e.X >= from && e.X <= to && e.Y >= from && e.Y <= to) << e.X << "," << e.Y;
        });
    }
}

TEST_F(BuildingUpkeep, OneBuildingAddsABoundedNumberOfEffectsAFrameWhateverItsValues) {
    // As wide as the runtime lets a picture be: by the square of its width it would throw 656,000.
    BuildingRecord& wide = Add(1200, 1, 0, 1);
    wide.Width = 16384;
    wide.Height = 16384;
    Frame();
    EXPECT_EQ(Effects(21), 100u);
    EXPECT_EQ(Effects(19), 100u);
    // Hit points and a maximum below 0 from outside make the share left as large as the numbers go; a
    // game speed from outside asks for thousands of tries.
    world.Buildings.Clear();
    world.Effects.Clear();
    BuildingRecord& b = Add(1200);
    b.Hp = -2147483648.0f;
    b.MaxHp = -1;
    game.Settings.GameSpeed = 1000;
    for (int32_t frame = 0; frame < 50; ++frame) Frame();
    EXPECT_EQ(Effects(22), 0u) << "a chance of 1 in 2^31";
    EXPECT_LE(Effects(21), 50u * 300) << "three rounds of at most 100 fires a frame";
}

TEST_F(BuildingUpkeep, TheExplosionPlaysOnceAtLifeState3LargerForWideBuildings) {
    struct Case {
        int32_t width, lifeState, effektSound;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {128, 3, 1, {"Play 1102", "SetBalance 1102 0"}},
        {149, 3, 1, {"Play 1102", "SetBalance 1102 0"}},
        {150, 3, 1, {"Play 1103", "SetBalance 1103 0"}},
        {128, 2, 1, {}},
        {128, 3, 0, {}},
    };
    game.Settings.F9_2D_Sound = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + std::to_string(c.lifeState));
        world.Buildings.Clear();
        Add(1200, 1, 0, c.lifeState).Width = c.width;
        game.Settings.Effekt_Sound = c.effektSound;
        sound.ClearCalls();
        Frame();
        EXPECT_EQ(sound.Calls(), c.calls);
    }
}

TEST_F(BuildingUpkeep, OneDeliverySmokesAnIncineratorsChimneysInExactly40Frames) {
    BuildingRecord& b = Add(kIncinerator);
    b.ItemTimeLeft = 40;
    int32_t smokingFrames = 0;
    for (int32_t frame = 0; frame < 400 && b.ItemTimeLeft > 0; ++frame) {
        const size_t before = Effects(24);
        const float left = b.ItemTimeLeft;
        Frame();
        const size_t added = Effects(24) - before;
        if (b.ItemTimeLeft < left) {
            ++smokingFrames;
            ASSERT_EQ(added, 16u) << "four chimneys, four rounds at game speed 4";
        } else {
            ASSERT_EQ(added, 0u);
        }
    }
    EXPECT_EQ(smokingFrames, 40);
    EXPECT_EQ(b.ItemTimeLeft, 0);
    std::vector<std::pair<float, float>> first;
    world.Effects.ForEachConst([&](const EffectRecord& e) {
        if (first.size() < 4) first.emplace_back(e.X, e.Y);
    });
    const std::vector<std::pair<float, float>> chimneys = {{360, 352}, {360, 384}, {376, 352}, {376, 384}};
    EXPECT_EQ(first, chimneys);
}

TEST_F(BuildingUpkeep, ChimneysNeedACompleteIncineratorAndTheSmokeSetting) {
    struct Case {
        int32_t type, rauch;
        float progress;
    };
    const Case cases[] = {{kIncinerator, 1, 9}, {kIncinerator, 0, 10}, {1200, 1, 10}};
    for (const Case& c : cases) {
        world.Buildings.Clear();
        BuildingRecord& b = Add(c.type, 1, 0, 0, c.progress);
        b.ItemTimeLeft = 40;
        game.Settings.Effekt_Rauch = c.rauch;
        for (int32_t frame = 0; frame < 20; ++frame) Frame();
        EXPECT_EQ(b.ItemTimeLeft, 40) << c.type;
        EXPECT_EQ(Effects(24), 0u);
    }
}

TEST_F(BuildingUpkeep, DamageSmokesBelowHalfAndBurnsMoreBelowAThirdAQuarterAndASixth) {
    struct Case {
        float hp;
        bool smokes;
        size_t fireMin, fireMax;  // per frame at game speed 4
    };
    const Case cases[] = {
        {50, false, 0, 0}, {49, true, 0, 0}, {33, true, 0, 4}, {24, true, 4, 8}, {16, true, 12, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        world.Buildings.Clear();
        world.Effects.Clear();
        BuildingRecord& b = Add(1200);
        size_t smoke = 0;
        for (int32_t frame = 0; frame < 200; ++frame) {
            b.Hp = c.hp;
            world.Effects.Clear();
            Frame();
            const size_t fire = Effects(21);
            ASSERT_GE(fire, c.fireMin);
            ASSERT_LE(fire, c.fireMax);
            const size_t puffs = Effects(22);
            // All smoke of a frame at once: game speed 4 plus two cells of width, less one.
            ASSERT_TRUE(puffs == 0 || puffs == 5) << puffs;
            smoke += puffs;
        }
        EXPECT_EQ(smoke > 0, c.smokes);
    }
    game.Settings.Effekt_Rauch = 0;
    world.Effects.Clear();
    for (int32_t frame = 0; frame < 50; ++frame) Frame();
    EXPECT_EQ(world.Effects.Count(), 0u);
}

}  // namespace
}  // namespace play
