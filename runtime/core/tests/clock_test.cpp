/*
 * Checks the clock in its two modes: in fast mode waits and flips only advance a virtual time,
 * otherwise they follow real time. Each test picks the mode through SetFast and compares Millisecs
 * with the steady clock.
 */
#include "runtime/core/clock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "runtime/core/harness.h"

namespace {

using Steady = std::chrono::steady_clock;

int64_t MsSince(Steady::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - t).count();
}

class ClockTest : public ::testing::Test {
  protected:
    void SetFast(bool fast) {
        rt::harness::Settings s;
        s.fast = fast;
        rt::harness::SetForTests(s);
    }
    // Frame rate and settings outlive a test, so they are put back for the next one.
    void TearDown() override {
        rt::SetFrameRate(0);
        rt::harness::SetForTests({});
    }
};

TEST_F(ClockTest, FastWaitsAndFlipsMoveTheVirtualClockWithoutWaiting) {
    SetFast(true);
    auto real = Steady::now();
    uint32_t start = rt::Millisecs();
    for (int32_t ms : {1000, 100, 30, 7, 0, -5}) rt::Wait(ms);
    // 1000 + 100 + 30 + 7 = 1137; the waits of 0 and -5 add nothing.
    EXPECT_EQ(rt::Millisecs() - start, 1137u);
    rt::ClockOnFlip();
    rt::ClockOnFlip();
    // Each flip adds 25 ms, so two make 1137 + 50 = 1187.
    EXPECT_EQ(rt::Millisecs() - start, 1187u);
    // One frame a second would make real pacing take seconds, which the 500 ms limit below would
    // catch.
    rt::SetFrameRate(1);
    for (int i = 0; i < 3; ++i) rt::PaceFrame();
    EXPECT_EQ(rt::Millisecs() - start, 1187u);
    EXPECT_LT(MsSince(real), 500);
}

TEST_F(ClockTest, FastPollWaitsRunInRealTimeAndLeaveTheVirtualClock) {
    SetFast(true);
    uint32_t start = rt::Millisecs();
    auto real = Steady::now();
    rt::PollWait(20);
    EXPECT_GE(MsSince(real), 20);
    EXPECT_EQ(rt::Millisecs(), start);
}

TEST_F(ClockTest, RealWaitsTakeTheirTimeAndFlipsAddNothing) {
    SetFast(false);
    auto real = Steady::now();
    uint32_t start = rt::Millisecs();
    rt::Wait(30);
    EXPECT_GE(MsSince(real), 30);
    uint32_t afterWait = rt::Millisecs();
    // One less than the wait, since both readings are whole milliseconds.
    EXPECT_GE(afterWait - start, 29u);
    auto beforeFlip = Steady::now();
    rt::ClockOnFlip();
    EXPECT_LE(rt::Millisecs() - afterWait, static_cast<uint32_t>(MsSince(beforeFlip) + 2));
}

TEST_F(ClockTest, PacedFramesKeepTheFrameRate) {
    SetFast(false);
    rt::SetFrameRate(40);
    rt::PaceFrame();  // the first paced frame only sets the mark
    auto real = Steady::now();
    for (int i = 0; i < 4; ++i) rt::PaceFrame();
    // Four frames of 1000 / 40 = 25 ms make 100 ms; 5 ms are left as tolerance.
    EXPECT_GE(MsSince(real), 95);
    rt::SetFrameRate(0);
    real = Steady::now();
    for (int i = 0; i < 4; ++i) rt::PaceFrame();
    EXPECT_LT(MsSince(real), 20);
}

}  // namespace
