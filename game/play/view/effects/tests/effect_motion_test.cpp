// Effects that are not ground marks move, fade and end by their kind.
#include "game/play/view/effects/effect_motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace play {
namespace {

constexpr int32_t kGiveUp = 100;

// A world is too large for the stack.
const World& CalmWorld() {
    static const auto world = std::make_unique<World>();
    return *world;
}

// Frames until the effect's end, at the game speed; kGiveUp when it did not end.
int32_t FramesToEnd(EffectRecord e, float gameSpeed) {
    const World& world = CalmWorld();
    int32_t frames = 0;
    while (frames < kGiveUp) {
        ++frames;
        if (!AdvanceEffect(world, e, gameSpeed)) break;
    }
    return frames;
}

TEST(EffectMotion, EachKindLivesAsLongAsItsFadeAllows) {
    struct Case {
        int32_t sprite;
        float size, alpha;
        int32_t frames;  // at game speed 4, frames until it is gone
    } const cases[] = {
        {21, 10, 200, 12},        // fire: alpha below 16 after 12 frames
        {21, 3, 200, 3},          // or its size below 2
        {21, 50, 249, 15},        // the longest-lived particle a dying vehicle throws
        {22, 8, 20, 5},           // smoke
        {24, 1, 150, 38},         // chimney smoke, as long as its alpha lasts however it grows
        {31, 2, 100, 62},         // storm dust fades by 0.4 x GS
        {3101, 8, 120, 5},        // impacts of weapons 1 and 2 keep their alpha and shrink
        {3102, 8, 0.5f, 1},       // ... and still end when their alpha is below 1
        {3103, 8, 155, 5},        // laser: 8 x GS a frame
        {3104, 20, 155, 5},       // rocket: fades like the laser and shrinks
        {3105, 8, 100, 7},        // plasma grows while it fades
        {3106, 8, 100, 7},        // ion: fades only
        {2151, 8, 100, kGiveUp},  // a ground mark is not this walk's
        {1422, 8, 0, kGiveUp},    // nor a repair heart
        {7, 8, -5, kGiveUp},      // nor a kind of no one's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        EXPECT_EQ(FramesToEnd({.Sprite = c.sprite, .Size = c.size, .Alpha = c.alpha}, 4), c.frames);
    }
}

TEST(EffectMotion, AWeaponOneImpactKeepsItsAlphaAndAPlasmaImpactGrowsWhileItFades) {
    const World& world = CalmWorld();
    EffectRecord bullet{.Sprite = 3101, .Size = 8, .Alpha = 120};
    EffectRecord plasma{.Sprite = 3105, .Size = 8, .Alpha = 100};
    for (int32_t frame = 1; frame <= 3; ++frame) {
        ASSERT_TRUE(AdvanceEffect(world, bullet, 4));
        ASSERT_TRUE(AdvanceEffect(world, plasma, 4));
        EXPECT_FLOAT_EQ(bullet.Alpha, 120);
        EXPECT_FLOAT_EQ(bullet.Size, 8 - 1.6f * static_cast<float>(frame));
        EXPECT_FLOAT_EQ(plasma.Alpha, 100 - 16.0f * static_cast<float>(frame));
        EXPECT_FLOAT_EQ(plasma.Size, 8 + 1.6f * static_cast<float>(frame));
    }
}

TEST(EffectMotion, EachKindDriftsAtItsOwnPaceAndDustAlsoWithItsStormsWind) {
    auto windy = std::make_unique<World>();
    World& world = *windy;
    world.WindAngles[32] = 90;  // storm 2 blows down the screen
    struct Case {
        int32_t sprite;
        float dx, dy;  // per frame at speed 100, direction 0, game speed 2
    } const cases[] = {
        {21, 2, 0},  // 0.01 x speed x GS
        {22, 4, 0},  // 0.02
        {24, 4, 0},
        {32, 4, 0.2f},  // 0.02, and 0.1 x GS along the wind
        {3103, 100.0f / 45 * 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        EffectRecord e{.Sprite = c.sprite, .Size = 10, .X = 500, .Y = 300, .Speed = 100, .Alpha = 200};
        ASSERT_TRUE(AdvanceEffect(world, e, 2));
        EXPECT_NEAR(e.X, 500 + c.dx, 1e-3);
        EXPECT_NEAR(e.Y, 300 + c.dy, 1e-3);
    }
    // Dust spirals: its direction falls by 0.25 x GS and it grows by 0.06 x GS.
    EffectRecord dust{.Sprite = 31, .Size = 2, .Speed = 12, .Direction = 45, .Alpha = 100};
    ASSERT_TRUE(AdvanceEffect(world, dust, 4));
    EXPECT_FLOAT_EQ(dust.Direction, 44);
    EXPECT_FLOAT_EQ(dust.Size, 2.24f);
    EXPECT_FLOAT_EQ(dust.Alpha, 98.4f);
}

TEST(EffectMotion, TheWalkDrawsSmokeDustAndImpactsAtTheirOwnAngles) {
    EXPECT_EQ(WalkRotation({.Sprite = 22, .X = 10.5f, .Y = 3}, 40), 32);  // Round(31.5), half to even
    EXPECT_EQ(WalkRotation({.Sprite = 24, .X = -7, .Y = 3}, 40), -21);
    EXPECT_EQ(WalkRotation({.Sprite = 33, .Direction = 12}, 40), -40);
    EXPECT_EQ(WalkRotation({.Sprite = 3106, .Direction = 12.5f}, 40), 12);
    EXPECT_FALSE(WalkRotation({.Sprite = 21}, 40));
    EXPECT_FALSE(WalkRotation({.Sprite = 2452}, 40));
    EXPECT_FALSE(WalkRotation({.Sprite = 19}, 40));
    // Far out on a large map the product of the coordinates stays a whole angle.
    EXPECT_EQ(CoordinateRotation({.Sprite = 21, .X = 9000, .Y = 9000}), 81000000);
    EXPECT_EQ(CoordinateRotation({.Sprite = 21, .X = NAN, .Y = 1}), 0);
}

}  // namespace
}  // namespace play
