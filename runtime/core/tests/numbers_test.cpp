/*
 * Checks the numeric helpers: conversion from floating point to int32, halving, saturated
 * addition, angles in degrees and the random generator. Most tests walk a table of inputs whose
 * results sit at a rounding or overflow boundary. The random tests share one generator with the
 * rest of the process, so they seed it before drawing, which also makes a run repeatable.
 */
#include "runtime/core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "runtime/core/harness.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// A tie goes to the even neighbour, not away from zero: 0.5 gives 0 and 2.5 gives 2, but 1.5 gives
// 2 and 3.5 gives 4. Values just beside a tie, such as 0.49 and 0.51, go to the nearer integer.
TEST(Round, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double v;
        int32_t want;
    };
    const Case cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},  {3.5, 4},    {-0.5, 0},   {-1.5, -2},
                          {-2.5, -2}, {0.49, 0},  {0.51, 1}, {-0.51, -1}, {2.4999, 2}, {1e6 + 0.5, 1000000},
                          {7.0, 7},   {-7.0, -7}, {0.0, 0},  {-0.0, 0}};
    for (const Case& c : cases) EXPECT_EQ(rt::Round(c.v), c.want) << c.v;
    // Single-precision values keep their exact value on the way in.
    EXPECT_EQ(rt::Round(2.5f), 2);
    EXPECT_EQ(rt::Round(0.3f), 0);
}

// NaN gives 0 and anything beyond int32 stops at the nearest end. The limit has to be applied
// before the cast, since casting an out-of-range double to int32 is undefined in C++. The row
// 2147483646.5 sits just inside: Round takes the even 2147483646, while Ceil reaches kMax exactly,
// without clamping.
TEST(Round, NaNAndInfinityAndHugeValuesAreGuarded) {
    struct Case {
        double v;
        int32_t round, floor, ceil, trunc;
    };
    const Case cases[] = {
        {kNaN, 0, 0, 0, 0},
        {kInf, kMax, kMax, kMax, kMax},
        {-kInf, kMin, kMin, kMin, kMin},
        {1e300, kMax, kMax, kMax, kMax},
        {-1e300, kMin, kMin, kMin, kMin},
        {2147483647.5, kMax, kMax, kMax, kMax},
        {-2147483648.5, kMin, kMin, kMin, kMin},
        {2147483646.5, 2147483646, 2147483646, kMax, 2147483646},
        {-2.5, -2, -3, -2, -2},
        {2.7, 3, 2, 3, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::Round(c.v), c.round) << c.v;
        EXPECT_EQ(rt::Floor(c.v), c.floor) << c.v;
        EXPECT_EQ(rt::Ceil(c.v), c.ceil) << c.v;
        EXPECT_EQ(rt::Truncate(c.v), c.trunc) << c.v;
    }
}

// Plain integer division rounds toward zero and differs for odd negative numbers: -7 / 2 is -3,
// but Half gives -4. The rows kMin and kMin + 1 share one result because -1073741823.5 also rounds
// down.
TEST(Half, RoundsTowardMinusInfinityOverTheWholeRange) {
    struct Case {
        int32_t v, want;
    };
    const Case cases[] = {{0, 0},
                          {1, 0},
                          {2, 1},
                          {7, 3},
                          {-1, -1},
                          {-2, -1},
                          {-3, -2},
                          {-7, -4},
                          {kMax, 1073741823},
                          {kMin, -1073741824},
                          {kMin + 1, -1073741824}};
    for (const Case& c : cases) EXPECT_EQ(rt::Half(c.v), c.want) << c.v;
}

// The definition: subtract 360 while 360 or more, add 360 while below 0.
int32_t NormalizeByLoop(int64_t a) {
    while (a >= 360) a -= 360;
    while (a < 0) a += 360;
    // The loops leave a value from 0 to 359, so the narrowing loses nothing.
    return static_cast<int32_t>(a);
}

TEST(Saturate, SumsStayWithinTheI32Range) {
    struct Case {
        int32_t counter;
        int64_t amount;
        int32_t sum;
    };
    // The last row adds 2147483648, too big for int32, to INT32_MIN and expects 0. Clamping the
    // amount before adding would give -1, so the sum has to be formed in 64 bits and clamped
    // afterwards.
    const Case cases[] = {
        {5, 7, 12},
        {INT32_MAX, 1, INT32_MAX},
        {INT32_MAX - 1, 1, INT32_MAX},
        {INT32_MIN, -1, INT32_MIN},
        {0, int64_t{INT32_MAX} * 4, INT32_MAX},
        {0, int64_t{INT32_MIN} * 4, INT32_MIN},
        {INT32_MIN, int64_t{INT32_MAX} + 1, 0},
    };
    for (const Case& c : cases) {
        // AddSaturated changes its first argument in place, so the test works on a copy and keeps
        // the table's value for the message.
        int32_t counter = c.counter;
        rt::AddSaturated(counter, c.amount);
        EXPECT_EQ(counter, c.sum) << c.counter << " + " << c.amount;
    }
}

TEST(NormalizeAngle, AgreesWithTheLoopForm) {
    EXPECT_EQ(rt::NormalizeAngle(-1), 359);
    EXPECT_EQ(rt::NormalizeAngle(720), 0);
    EXPECT_EQ(rt::NormalizeAngle(359), 359);
    // First each value near zero, then a wide range in steps of 997. That step shares no factor
    // with 360, so the samples still pass through all the remainders.
    for (int64_t a = -5000; a <= 5000; ++a) ASSERT_EQ(rt::NormalizeAngle(a), NormalizeByLoop(a)) << a;
    for (int64_t a = -3000000; a <= 3000000; a += 997)
        ASSERT_EQ(rt::NormalizeAngle(a), NormalizeByLoop(a)) << a;
}

// The loop form would need far too many steps here, so the residues are written out. For kMax, 360
// * 5965232 = 2147483520 leaves 127. For kMin the remainder is -128, and adding 360 gives 232.
// Negating the 64-bit minimum would overflow, which is why it has its own row.
TEST(NormalizeAngle, HugeValuesLandOnTheirResidue) {
    struct Case {
        int64_t a;
        int32_t want;
    };
    const Case cases[] = {{kMax, 127},
                          {kMin, 232},
                          {int64_t{kMax} + 1, 128},
                          {std::numeric_limits<int64_t>::max(), 7},
                          {std::numeric_limits<int64_t>::min(), 352},
                          {std::numeric_limits<int64_t>::min() + 1, 353},
                          {-360000000001LL, 359},
                          {1000000000000007LL, 287}};
    for (const Case& c : cases) EXPECT_EQ(rt::NormalizeAngle(c.a), c.want) << c.a;
}

TEST(Random, StaysWithinZeroToNInclusiveAndReachesBothEnds) {
    rt::SeedRandom(1);
    for (int32_t n : {1, 2, 6, 20, 359}) {
        std::vector<int> seen(static_cast<size_t>(n) + 1, 0);
        // Both ends count, so there are n + 1 values and about 200 draws for each. Missing one by
        // chance is practically impossible, and the fixed seed keeps the outcome the same from run
        // to run.
        for (int i = 0; i < 200 * (n + 1); ++i) {
            int32_t r = rt::Random(n);
            ASSERT_GE(r, 0);
            ASSERT_LE(r, n);
            ++seen[static_cast<size_t>(r)];
        }
        for (int32_t v = 0; v <= n; ++v)
            EXPECT_GT(seen[static_cast<size_t>(v)], 0) << n << " never gave " << v;
    }
    // Zero to kMax is 2^31 values, a count that no longer fits int32. The cast to unsigned turns a
    // negative result into a number above kMax, so one comparison checks both ends.
    for (int i = 0; i < 1000; ++i)
        ASSERT_LE(static_cast<uint32_t>(rt::Random(kMax)), static_cast<uint32_t>(kMax));
}

// The three calls in the middle must not advance the generator: after the same seed, the next real
// draw still equals the first one.
TEST(Random, NonPositiveMaximumGivesZeroAndDrawsNothing) {
    rt::SeedRandom(5);
    int32_t first = rt::Random(1000);
    rt::SeedRandom(5);
    EXPECT_EQ(rt::Random(0), 0);
    EXPECT_EQ(rt::Random(-1), 0);
    EXPECT_EQ(rt::Random(kMin), 0);
    EXPECT_EQ(rt::Random(1000), first);
}

TEST(Random, IsUniformForASpanThatDoesNotDivideTheGenerator) {
    // For 3 * 2^29 values a plain multiply-and-shift gives every value = 2 (mod 3) only 2/3 of the weight.
    rt::SeedRandom(9);
    // Random includes its maximum, so this n gives exactly 3 * 2^29 values.
    const int32_t n = 3 * (1 << 29) - 1;
    const int draws = 30000;
    int third = 0;
    for (int i = 0; i < draws; ++i)
        if (rt::Random(n) % 3 == 2) ++third;
    // An even spread puts about 10000 draws in this class and the tolerance is 1000. With the
    // skewed weights the share would be 2 in 8, about 7500, well outside.
    EXPECT_NEAR(third, draws / 3, draws / 30);
}

TEST(Random, EqualSeedsGiveEqualSequences) {
    auto sequence = [](uint32_t seed) {
        rt::SeedRandom(seed);
        std::vector<int32_t> out;
        for (int i = 0; i < 100; ++i) out.push_back(rt::Random(9999));
        return out;
    };
    EXPECT_EQ(sequence(42), sequence(42));
    EXPECT_NE(sequence(42), sequence(43));
}

TEST(Random, RangeCoversExtremeBoundsWithoutOverflow) {
    rt::SeedRandom(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The full range holds 2^32 values, so the span fits neither int32 nor uint32 and needs a
        // wider type or its own case. Seeing both signs shows that it did not collapse to one
        // side.
        int32_t r = rt::RandomRange(kMin, kMax);
        negative |= r < 0;
        positive |= r > 0;
    }
    EXPECT_TRUE(negative && positive);
    for (int i = 0; i < 1000; ++i) {
        // Here the distance is 4000000000: it fits uint32 but would overflow a signed subtraction.
        int32_t r = rt::RandomRange(-2000000000, 2000000000);
        ASSERT_GE(r, -2000000000);
        ASSERT_LE(r, 2000000000);
        int32_t s = rt::RandomRange(1000, 9999);
        ASSERT_GE(s, 1000);
        ASSERT_LE(s, 9999);
    }
    EXPECT_EQ(rt::RandomRange(5, 5), 5);
    // With the bounds reversed the first one comes back.
    EXPECT_EQ(rt::RandomRange(5, -5), 5);
}

// Seeds once through the harness setting and once directly with the same number; equal first draws
// show that SeedRandomAtStart used the 77.
TEST(Random, StartSeedComesFromTheHarnessWhenSet) {
    rt::harness::Settings s;
    s.seed = 77;
    rt::harness::SetForTests(s);
    rt::SeedRandomAtStart();
    int32_t a = rt::Random(1000000);
    rt::SeedRandom(77);
    EXPECT_EQ(a, rt::Random(1000000));
    // Otherwise the fixed seed would stay in the harness for later tests.
    rt::harness::SetForTests({});
}

// In single precision the sine of 180 degrees is not exactly 0, so that line needs an absolute
// tolerance; a relative one allows almost nothing near zero. ATan2Deg takes y before x: (1, 0) is
// 90 degrees.
TEST(Trigonometry, TakesDegrees) {
    EXPECT_FLOAT_EQ(rt::SinDeg(90), 1.0f);
    EXPECT_FLOAT_EQ(rt::CosDeg(180), -1.0f);
    EXPECT_NEAR(rt::SinDeg(180), 0.0f, 1e-7f);
    EXPECT_FLOAT_EQ(rt::TanDeg(45), 1.0f);
    EXPECT_FLOAT_EQ(rt::ATan2Deg(1, 0), 90.0f);
    EXPECT_FLOAT_EQ(rt::ATan2Deg(0, -1), 180.0f);
    EXPECT_FLOAT_EQ(rt::SqrtF(25), 5.0f);
}

}  // namespace
