#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/common/bin_str.h"
#include "game/common/distance.h"
#include "game/common/frame_timer.h"

namespace {

TEST(BinStr, DigitsWithoutLeadingZeros) {
    EXPECT_EQ(game::BinStr(0), "0");
    EXPECT_EQ(game::BinStr(1), "1");
    EXPECT_EQ(game::BinStr(5), "101");
    EXPECT_EQ(game::BinStr(14), "1110");
    EXPECT_EQ(game::BinStr(std::numeric_limits<int32_t>::max()), std::string(31, '1'));
    EXPECT_EQ(game::BinStr(-1), std::string(32, '1'));
}

TEST(Distance, EuclideanWithoutOverflow) {
    EXPECT_EQ(game::Distance(0, 0, 3, 4), 5.0f);
    EXPECT_EQ(game::Distance(3, 4, 0, 0), 5.0f);
    EXPECT_EQ(game::Distance(-7, 2, -7, 2), 0.0f);
    EXPECT_FLOAT_EQ(game::Distance(0, 0, 1, 1), 1.41421356f);
    // Opposite corners of the i32 range: 2^32 - 1 each way.
    constexpr int32_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    EXPECT_FLOAT_EQ(game::Distance(lo, lo, hi, hi), 4294967295.0f * 1.41421356f);
}

TEST(FrameTimer, SteadyFramesAndTheHalvingWindow) {
    game::FrameTimer t;
    game::StartFrameTimer(t, 1000);
    EXPECT_EQ(t.FrameCount, 1);
    EXPECT_EQ(t.LastTick, 1000u);
    uint32_t now = 1000;
    for (int i = 0; i < 38; ++i) game::FrameTick(t, now += 25);
    EXPECT_EQ(t.FrameCount, 39);
    EXPECT_EQ(t.FrameMsSum, 38 * 25);
    game::FrameTick(t, now += 25);  // the 40th: back to 20 frames, half the sum
    EXPECT_EQ(t.FrameCount, 20);
    EXPECT_EQ(t.FrameMsSum, 39 * 25 / 2);
    for (int i = 0; i < 200; ++i) game::FrameTick(t, now += 25);
    EXPECT_EQ(game::FramesPerSecond(t), 40);
}

TEST(FrameTimer, OddSumIsHalvedDownAndRateRoundsHalfToEven) {
    game::FrameTimer t{39, 75, 0};
    game::FrameTick(t, 2);  // sum 77, halved to 38
    EXPECT_EQ(t.FrameCount, 20);
    EXPECT_EQ(t.FrameMsSum, 38);
    EXPECT_EQ(game::FramesPerSecond(game::FrameTimer{1, 400, 0}), 2);    // 2.5
    EXPECT_EQ(game::FramesPerSecond(game::FrameTimer{3, 400, 0}), 8);    // 7.5
    EXPECT_EQ(game::FramesPerSecond(game::FrameTimer{20, 3, 0}), 6667);  // 6666.67
}

TEST(FrameTimer, EdgesOfTheClock) {
    // No millisecond passed yet: a defined 0, no division by zero.
    game::FrameTimer t;
    game::StartFrameTimer(t, 500);
    game::FrameTick(t, 500);
    EXPECT_EQ(t.FrameMsSum, 0);
    EXPECT_EQ(game::FramesPerSecond(t), 0);

    // The millisecond count wraps after 49.7 days.
    game::StartFrameTimer(t, 0xFFFFFFF0u);
    game::FrameTick(t, 0x00000010u);
    EXPECT_EQ(t.FrameMsSum, 0x20);

    // A stall of weeks saturates the sum instead of overflowing it.
    game::FrameTimer stalled{2, 0x7FFFFF00, 0};
    game::FrameTick(stalled, 0xF0000000u);
    EXPECT_EQ(stalled.FrameMsSum, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(game::FramesPerSecond(stalled), 0);
}

}  // namespace
