#include "game/play/rules/units/unit_motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/core/numbers.h"

namespace play {
namespace {

TEST(UnitMotion, DrivesAlongTheHeadingOfThisFramesTurn) {
    UnitRecord u;
    u.X = 5;
    u.Y = 5;
    u.Heading = 20;
    u.TurnVelocity = 2.5f;
    u.Speed = 64;
    u.ReloadTimer = 3;
    IntegrateMotion(u, 4);
    // Heading 30 while driving: 64 hundredths of a pixel a second for 4 seconds.
    EXPECT_FLOAT_EQ(u.X, 5 + rt::CosDeg(30) * 64 / 100 / 32 * 4);
    EXPECT_FLOAT_EQ(u.Y, 5 + rt::SinDeg(30) * 64 / 100 / 32 * 4);
    EXPECT_EQ(u.Heading, 30);
    EXPECT_FLOAT_EQ(u.TurnVelocity, 2.4f);
    EXPECT_EQ(u.ReloadTimer, 7);
}

TEST(UnitMotion, HeadingIsAWholeDegreeAfterwards) {
    struct Case {
        float heading, turnVelocity, speed;
        float headingAfter, turnVelocityAfter;
    };
    const Case cases[] = {
        {0, 0.3f, 1, 0, 0.2f},       // a turn of less than half a degree is lost
        {0, 0.5f, 1, 0, 0.4f},       // 0.5 rounds to the even 0
        {0, 0.6f, 1, 1, 0.5f},       //
        {359, 2, 1, 1, 1.9f},        // 361
        {0, -0.6f, 1, 359, -0.5f},   // -0.6 rounds to -1
        {10, 0.05f, 1, 10, 0.05f},   // between 0 and 0.1: not worn down to 0
        {10, -0.05f, 1, 10, 0.05f},  // between -0.1 and 0: turns positive
        {370, 0, 4, 10, 0},          // an unwrapped heading from steering comes back
        {1e9f, 0, 1, 280, 0},        // 1000000000 = 2777777 x 360 + 280, without stepping there
    };
    for (const Case& c : cases) {
        UnitRecord u;
        u.Heading = c.heading;
        u.TurnVelocity = c.turnVelocity;
        u.TurnRate = 10;  // below its full rate of 1 degree a second
        IntegrateMotion(u, c.speed);
        EXPECT_EQ(u.Heading, c.headingAfter) << c.heading << " + " << c.turnVelocity;
        EXPECT_FLOAT_EQ(u.TurnVelocity, c.turnVelocityAfter) << c.heading << " + " << c.turnVelocity;
    }
}

TEST(UnitMotion, ATurnAtFullRateIsNotRoundedAway) {
    struct Case {
        const char* what;
        float heading, turnVelocity, turnRate, speed;
        float headingAfter;
    };
    const Case cases[] = {
        {"turn rate 4 at its limit", 10, 0.4f, 4, 1, 11},
        {"and past it", 10, 0.5f, 4, 1, 11},
        {"to the smaller angles", 0, -0.4f, 4, 1, 359},
        {"turn rate 5: 0.5 would round to the even 10", 10, 0.5f, 5, 1, 11},
        {"below the limit it is lost", 10, 0.3f, 4, 1, 10},
        {"a turn of a degree or more is rounded as before", 10, 0.6f, 4, 1, 11},
        {"at game speed 4 it rounds as before", 10, 0.4f, 4, 4, 12},
        {"standing still", 10, 0, 0, 1, 10},
    };
    for (const Case& c : cases) {
        UnitRecord u;
        u.Heading = c.heading;
        u.TurnVelocity = c.turnVelocity;
        u.TurnRate = c.turnRate;
        IntegrateMotion(u, c.speed);
        EXPECT_EQ(u.Heading, c.headingAfter) << c.what;
    }
    // Turning at game speed 1 under the steering's limit test and the wear of 0.1 a frame, a harvester
    // (turn rate 4) turns through 90 degrees.
    UnitRecord u;
    u.TurnRate = 4;
    for (int32_t frame = 0; frame < 400 && u.Heading != 90; ++frame) {
        IntegrateMotion(u, 1);
        if (u.TurnVelocity < u.TurnRate / 10) u.TurnVelocity += 0.2f;
    }
    EXPECT_EQ(u.Heading, 90);
}

TEST(UnitMotion, HeadingsFromOutsideEndInRange) {
    for (float h : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity(), -1e30f}) {
        UnitRecord u;
        u.Heading = h;
        IntegrateMotion(u, 1);
        EXPECT_GE(u.Heading, 0) << h;
        EXPECT_LE(u.Heading, 359) << h;
    }
}

TEST(UnitMotion, ASpeedBelowZeroRollsBackOnceAndStops) {
    UnitRecord u;
    u.X = 5;
    u.Speed = -2;
    IntegrateMotion(u, 1);
    EXPECT_FLOAT_EQ(u.X, 5 - 2.0f / 100 / 32);
    EXPECT_EQ(u.Speed, 0);
    IntegrateMotion(u, 1);
    EXPECT_FLOAT_EQ(u.X, 5 - 2.0f / 100 / 32);
}

}  // namespace
}  // namespace play
