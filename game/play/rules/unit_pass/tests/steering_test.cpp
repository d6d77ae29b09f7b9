#include "game/play/rules/unit_pass/steering.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/play/world/path_code.h"
#include "game/testing/unit_world.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

class SteeringTest : public testing::Test {
  protected:
    // A unit at (5.5, 5.5) facing right, aimed at a point dP pixels away in the given direction.
    UnitRecord& Facing(float type, int32_t direction, float dP) {
        UnitRecord& u = w.Add(type, 5.5f, 5.5f);
        u.MaxSpeed = 100;
        u.DestX = 5.5f + rt::CosDeg(direction) * dP / 32;
        u.DestY = 5.5f + rt::SinDeg(direction) * dP / 32;
        return u;
    }

    UnitWorld w;
};

TEST_F(SteeringTest, TurnsTheShortWayWithinItsTurnRate) {
    struct Case {
        float heading, turnVelocity;
        int32_t toward;
        float turnVelocityAfter, headingAfter;
    };
    // Turn rate 10: the limit is 1 degree a second.
    const Case cases[] = {
        {0, 0, 90, 0.2f, 0},
        {0, 0, 270, -0.2f, 0},  // up is 90 degrees the other way
        {180, 0, 90, -0.2f, 180},
        {10, 0, 350, -0.2f, 370},  // unwrapped so as not to turn 340 degrees
        {350, 0, 10, 0.2f, -10},
        {0, 0, 0, 0.2f, 360},       // straight right is 360; on course counts as a turn to larger angles
        {90, 0.9f, 180, 1.1f, 90},  // the limit is tested before the step
        {90, 1.1f, 180, 1.1f, 90},
        {90, -1.1f, 0, -1.1f, 90},
    };
    for (const Case& c : cases) {
        UnitRecord& u = Facing(kTank, c.toward, 100);
        u.Heading = c.heading;
        u.TurnVelocity = c.turnVelocity;
        SteerUnit(w.world(), w.rules(), w.feedback, u);
        EXPECT_FLOAT_EQ(u.TurnVelocity, c.turnVelocityAfter) << c.heading << " toward " << c.toward;
        EXPECT_EQ(u.Heading, c.headingAfter) << c.heading << " toward " << c.toward;
    }
}

TEST_F(SteeringTest, SpeedByTaskAndDistanceLeft) {
    struct Case {
        const char* what;
        float type;
        int32_t stance, cargo;
        float targetId;
        float dP;
        float speedAfter;
        float speed = 30;
        float gameSpeed = 1;
    };
    // Speed 30, on course, game speed 1: 32 accelerates, 28 brakes, 30 keeps the speed.
    const Case cases[] = {
        {"free unit far off", kTank, 2, 0, -1, 200, 32},
        {"move order where the root is the speed", kTank, 2, 0, 0, 9, 30},
        {"move order, up and down again", kTank, 2, 0, 0, 10, 30},  // root 31.6: 32 is above it
        {"move order arriving", kTank, 2, 0, 0, 5, 28},
        {"pursuer out of range", kTank, 2, 0, 7, 200, 32},       // (200 - 96) x 100
        {"pursuer just beyond range", kTank, 2, 0, 7, 100, 28},  // root of 400 = 20
        // Inside its range there is no root: the unit brakes although it is on course.
        {"pursuer in range", kTank, 2, 0, 7, 50, 28},
        {"stance 1 keeps its speed", kTank, 1, 0, 7, 50, 30},
        {"stance 0 keeps its speed", kTank, 0, 0, 7, 500, 30},
        {"stance 3 fighter keeps its speed", kTank, 3, 0, 7, 50, 30},
        {"harvester before its spice", kHarvester, 3, 0, 7, 30, 28},  // (30 - 24) x 100
        {"harvester far from spice", kHarvester, 3, 2, 7, 200, 32},
        {"full harvester before its plant", kHarvester, 3, -5, 7, 100, 28},  // (100 - 96) x 100
        {"harvester not at work", kHarvester, 2, 0, 7, 50, 30},
        {"builder at work", kBuilder, 3, 0, 7, 150, 32},  // (150 - 96) x 100
        {"builder at its building", kBuilder, 3, 0, 7, 90, 28},
        {"builder not at work", kBuilder, 2, 0, 7, 50, 30},
        // A standing unit that starts is not braked in the same frame. At game speed 16 a step is 32,
        // above the root of the last 10 pixels before the stop.
        {"standing harvester 33 pixels from its spice", kHarvester, 3, 0, 7, 33, 32, 0, 16},  // root 30
        {"standing, on a move order 9 pixels short", kTank, 2, 0, 0, 9, 32, 0, 16},
        {"standing pursuer 5 pixels beyond its range", kTank, 2, 0, 7, 101, 32, 0, 16},
        {"standing harvester at its stop", kHarvester, 3, 0, 7, 24, 0, 0, 16},
        {"moving at game speed 16: up and down again", kTank, 2, 0, 0, 9, 10, 10, 16},
    };
    for (const Case& c : cases) {
        w.session.Settings.GameSpeed = c.gameSpeed;
        UnitRecord& u = Facing(c.type, 0, c.dP);
        u.Heading = 360;
        u.Speed = c.speed;
        u.Stance = c.stance;
        u.Cargo = c.cargo;
        u.TargetId = c.targetId;
        SteerUnit(w.world(), w.rules(), w.feedback, u);
        EXPECT_EQ(u.Speed, c.speedAfter) << c.what;
    }
}

TEST_F(SteeringTest, OffCourseItBrakesAndDoesNotAccelerate) {
    struct Case {
        int32_t heading;
        float speedAfter;
    };
    // Far from the destination (to the right, 360): within 9 degrees it accelerates, beyond 90 it brakes.
    // The difference is taken from the unwrapped heading: 30 and 90 stay 330 and 270 degrees from 360.
    const Case cases[] = {{9, 32}, {10, 30}, {29, 30}, {270, 30}, {269, 28}, {180, 28}, {90, 28}, {30, 28}};
    for (const Case& c : cases) {
        UnitRecord& u = Facing(kTank, 0, 300);
        u.Heading = static_cast<float>(c.heading);
        u.Speed = 30;
        SteerUnit(w.world(), w.rules(), w.feedback, u);
        EXPECT_EQ(u.Speed, c.speedAfter) << c.heading;
    }
}

TEST_F(SteeringTest, AMovingUnitBrakesBelowTheRootOfTheDistanceLeftAndArrivesWithin8Pixels) {
    struct Case {
        float dP;
        float speedAfter;
        bool arrived;
    };
    // Speed 40 at its top speed: the root of 1600 is 40.
    const Case cases[] = {{17, 40, false}, {16, 40, false}, {15, 38, false}, {8, 38, false}, {7, 38, true}};
    for (const Case& c : cases) {
        UnitRecord& u = Facing(kTank, 0, c.dP);
        u.Heading = 360;
        u.Speed = 40;
        u.MaxSpeed = 40;
        u.TargetId = 0;
        u.PlayerOrder = 1;
        u.TurnVelocity = 0.6f;
        u.WaypointX = 9.5f;
        u.WaypointY = 7.5f;
        u.Path = "\x2a\x28";
        SteerUnit(w.world(), w.rules(), w.feedback, u);
        EXPECT_EQ(u.Speed, c.speedAfter) << c.dP;
        EXPECT_EQ(u.TargetId, c.arrived ? -1 : 0) << c.dP;
        EXPECT_EQ(u.PlayerOrder, c.arrived ? -1 : 1) << c.dP;
        if (c.arrived) {
            EXPECT_EQ(u.DestX, u.X);
            EXPECT_EQ(u.DestY, u.Y);
            EXPECT_EQ(u.WaypointX, u.X);
            EXPECT_EQ(u.WaypointY, u.Y);
            EXPECT_EQ(u.TurnVelocity, 0);
            EXPECT_EQ(u.Path, "\x2a\x28");  // the path is left as it is
        }
    }
}

TEST_F(SteeringTest, AUnitWithATargetKeepsItWhenItArrives) {
    UnitRecord& u = Facing(kTank, 0, 5);
    u.TargetId = 100500;
    u.PlayerOrder = 1;
    SteerUnit(w.world(), w.rules(), w.feedback, u);
    EXPECT_EQ(u.TargetId, 100500);
    EXPECT_EQ(u.PlayerOrder, 1);
    EXPECT_EQ(u.DestX, u.X);
}

class WaypointTest : public SteeringTest {
  protected:
    // A unit on a move order to (12.5, 5.5) by the waypoint (8.5, 5.5), dW pixels short of it.
    UnitRecord& OnPath(float dW) {
        UnitRecord& u = w.AddMover(kTank, 8.5f - dW / 32, 5.5f, 12.5f, 5.5f);
        u.Path.clear();
        AppendCell(u.Path, 8, 5);
        AppendCell(u.Path, 12, 5);
        u.WaypointX = 8.5f;
        u.WaypointY = 5.5f;
        u.Heading = 360;
        u.Speed = 30;
        u.TurnVelocity = 0.4f;
        return u;
    }
};

TEST_F(WaypointTest, ReachingAWaypointDropsItWithoutTurning) {
    UnitRecord& u = OnPath(15);
    SteerUnit(w.world(), w.rules(), w.feedback, u);
    std::string rest;
    AppendCell(rest, 12, 5);
    EXPECT_EQ(u.Path, rest);
    EXPECT_FLOAT_EQ(u.TurnVelocity, 0.4f);
    // s is the root of (15 + 32) x 100 = 68.6: on course it speeds up.
    EXPECT_EQ(u.Speed, 32);
}

TEST_F(WaypointTest, BeforeTheWaypointItTurnsAndSpeedsToward) {
    UnitRecord& u = OnPath(16);
    SteerUnit(w.world(), w.rules(), w.feedback, u);
    EXPECT_EQ(u.Path.size(), 4u);
    EXPECT_FLOAT_EQ(u.TurnVelocity, 0.6f);
    EXPECT_EQ(u.Speed, 32);
}

TEST_F(WaypointTest, AtTheDestinationThePathEndsAndTheUnitHalts) {
    UnitRecord& u = OnPath(10);
    u.DestX = u.X + 0.25f;
    u.DestY = u.Y - 0.25f;
    SteerUnit(w.world(), w.rules(), w.feedback, u);
    EXPECT_EQ(u.Path, "");
    EXPECT_EQ(u.TargetId, -1);
    EXPECT_EQ(u.DestX, u.X);
    EXPECT_EQ(u.TurnVelocity, 0);
}

TEST_F(WaypointTest, WithoutPathSearchTheUnitStopsAtTheWaypointAndKeepsPathAndOrder) {
    w.session.Settings.F9_Wegsuche = -1;
    UnitRecord& u = OnPath(10);
    SteerUnit(w.world(), w.rules(), w.feedback, u);
    EXPECT_EQ(u.Path.size(), 4u);
    EXPECT_EQ(u.TargetId, 0);
    EXPECT_EQ(u.DestX, u.X);
    EXPECT_EQ(u.WaypointX, u.X);
    EXPECT_EQ(u.TurnVelocity, 0);
}

TEST_F(WaypointTest, AUnitWithATargetWithinRangeDrivesStraightAtIt) {
    // A fighter whose destination is 96 pixels away, its range, leaves the path.
    UnitRecord& u = OnPath(100);
    u.TargetId = 100500;
    u.DestX = u.X + 3;
    u.DestY = u.Y;
    u.Stance = 1;
    SteerUnit(w.world(), w.rules(), w.feedback, u);
    EXPECT_EQ(u.Path.size(), 4u);
    EXPECT_EQ(u.Speed, 30);  // stance 1 keeps its speed: the direct branch ran
    u.DestX = u.X + 3.05f;   // 98 pixels
    SteerUnit(w.world(), w.rules(), w.feedback, u);
    EXPECT_EQ(u.Speed, 32);  // the waypoint branch has a speed rule for every unit
}

}  // namespace
}  // namespace play
