#include "game/play/rules/ground/sandstorms.h"

#include <gtest/gtest.h>

#include <memory>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "game/play/world/add_records.h"
#include "game/testing/recording_feedback.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

// A 41 x 41 map: 1312 pixels a side.
class Sandstorms : public ::testing::Test {
  protected:
    Sandstorms() {
        world.MapWidth = 41;
        world.MapHeight = 41;
        settings.F9_Sturm = 1;
        settings.GameSpeed = 4;
        rt::SeedRandom(7);
    }
    std::vector<EffectRecord> Effects() const {
        std::vector<EffectRecord> effects;
        world.Effects.ForEachConst([&](const EffectRecord& e) { effects.push_back(e); });
        return effects;
    }
    SandstormRecord& Storm() {
        world.Sandstorms.First();
        return world.Sandstorms.Current();
    }

    game::Settings settings;
    game::Tables tables;
    std::unique_ptr<World> owned = std::make_unique<World>();
    World& world = *owned;
};

TEST_F(Sandstorms, DustPerStormByGameSpeed) {
    struct Case {
        float speed;
        size_t dust;
    };
    const Case cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {7, 4}, {16, 8}};
    for (const Case& c : cases) {
        world.Effects.Clear();
        world.Sandstorms.Clear();
        AddSandstorm(world, 500, 600, 0, 0);
        AddSandstorm(world, 700, 800, 90, 0);
        settings.GameSpeed = c.speed;
        MoveSandstorms(world, TestRules(settings, tables));
        EXPECT_EQ(world.Effects.Count(), 2 * c.dust) << c.speed;
    }
}

TEST_F(Sandstorms, DustStartsAtTheStormWithItsKindAndRandomLooks) {
    AddSandstorm(world, 500.4f, 600.6f, 0, 0);
    AddSandstorm(world, 700, 800, 90, 0);
    world.StormSwirl = 99;
    settings.GameSpeed = 16;
    MoveSandstorms(world, TestRules(settings, tables));
    int32_t kind31 = 0;
    for (const EffectRecord& e : Effects()) {
        ASSERT_TRUE(e.Sprite == 31 || e.Sprite == 32) << e.Sprite;
        kind31 += e.Sprite == 31;
        // The storm has moved 1.6 pixels before its dust starts.
        if (e.Sprite == 31) {
            EXPECT_EQ(e.X, 502.0f);
            EXPECT_EQ(e.Y, 601.0f);
        }
        EXPECT_TRUE(e.Size >= 2 && e.Size <= 8);
        EXPECT_TRUE(e.Speed >= 12 && e.Speed <= 15);
        EXPECT_TRUE(e.Alpha >= 100 && e.Alpha <= 200);
        const auto turn = static_cast<int32_t>(e.Direction) - 100;
        EXPECT_TRUE(turn >= 0 && turn <= 315 && turn % 45 == 0) << e.Direction;
    }
    EXPECT_EQ(kind31, 8);
}

TEST_F(Sandstorms, EachStormWritesItsWindAndDrifts) {
    AddSandstorm(world, 500, 600, 45.6f, 0);
    AddSandstorm(world, 700, 800, 180, 0);
    world.WindAngles[33] = 77;
    MoveSandstorms(world, TestRules(settings, tables));
    EXPECT_EQ(world.WindAngles[31], 46);
    EXPECT_EQ(world.WindAngles[32], 180);
    EXPECT_EQ(world.WindAngles[33], 77) << "no third storm";
    world.Sandstorms.First();
    EXPECT_NEAR(world.Sandstorms.Current().X, 500 + std::cos(45.6 * std::numbers::pi / 180) * 0.4, 1e-3);
    EXPECT_NEAR(world.Sandstorms.Current().Y, 600 + std::sin(45.6 * std::numbers::pi / 180) * 0.4, 1e-3);
    world.Sandstorms.Next();
    EXPECT_NEAR(world.Sandstorms.Current().X, 699.6f, 1e-3);
    EXPECT_NEAR(world.Sandstorms.Current().Y, 800.0f, 1e-3);
}

TEST_F(Sandstorms, AStormThatLeftTheMapStartsAgainInside) {
    struct Case {
        const char* name;
        float x, y, direction;
        bool restarts;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"a new storm", -1000, -1000, 0, true}, {"201 left", -200.6f, 600, 180, true},
        {"199 left", -199.6f, 600, 180, false}, {"201 right", 1512.6f, 600, 0, true},
        {"199 right", 1510.6f, 600, 0, false},  {"201 above", 600, -200.6f, 270, true},
        {"201 below", 600, 1512.6f, 90, true},  {"no number", nan, nan, 0, true},
    };
    for (const Case& c : cases) {
        world.Sandstorms.Clear();
        AddSandstorm(world, c.x, c.y, c.direction, 0);
        settings.GameSpeed = 1;
        MoveSandstorms(world, TestRules(settings, tables));
        const SandstormRecord& s = Storm();
        const bool inside = s.X >= 1 && s.X <= 1313 && s.Y >= 1 && s.Y <= 1313;
        EXPECT_EQ(inside, c.restarts) << c.name;
        if (c.restarts) {
            EXPECT_EQ(s.X, std::floor(s.X)) << c.name;
            EXPECT_TRUE(s.Direction >= -4 && s.Direction <= 363) << c.name;
        } else {
            EXPECT_TRUE(std::fabs(s.Direction - c.direction) <= 4) << c.name;
        }
    }
}

TEST_F(Sandstorms, TheDirectionWandersOneFrameInThree) {
    AddSandstorm(world, 600, 600, 100, 0);
    int32_t turns = 0;
    constexpr int32_t kFrames = 3000;
    for (int32_t i = 0; i < kFrames; ++i) {
        Storm() = SandstormRecord{600, 600, 100, 0};
        MoveSandstorms(world, TestRules(settings, tables));
        const float turn = Storm().Direction - 100;
        EXPECT_TRUE(turn >= -4 && turn <= 4 && turn == std::floor(turn));
        turns += turn != 0;
    }
    // One in three, and then one in nine of those turns by 0.
    EXPECT_NEAR(turns, kFrames / 3 * 8 / 9, 80);
}

TEST_F(Sandstorms, TheSwirlTurnsAndWrapsAndNothingMovesWithoutStorms) {
    AddSandstorm(world, 500, 600, 0, 0);
    world.StormSwirl = 358;
    MoveSandstorms(world, TestRules(settings, tables));
    EXPECT_EQ(world.StormSwirl, 359);
    MoveSandstorms(world, TestRules(settings, tables));
    EXPECT_EQ(world.StormSwirl, 0);

    world.Effects.Clear();
    Storm() = SandstormRecord{500, 600, 10, 0};
    world.WindAngles.fill(0);
    settings.F9_Sturm = 0;
    MoveSandstorms(world, TestRules(settings, tables));
    EXPECT_EQ(Storm(), (SandstormRecord{500, 600, 10, 0}));
    EXPECT_EQ(world.StormSwirl, 0);
    EXPECT_EQ(world.Effects.Count(), 0u);
    EXPECT_EQ(world.WindAngles[31], 0);
}

TEST_F(Sandstorms, StormsBeyondTheWindTableMoveButWriteNoWind) {
    for (int32_t i = 0; i < 15; ++i) AddSandstorm(world, 600, 600, 10.0f * i, 0);
    const auto before = world.WindAngles;
    MoveSandstorms(world, TestRules(settings, tables));
    for (int32_t i = 0; i < 31; ++i)
        EXPECT_EQ(world.WindAngles[static_cast<size_t>(i)], before[static_cast<size_t>(i)]);
    EXPECT_EQ(world.WindAngles[41], 100);
}

}  // namespace
}  // namespace play
