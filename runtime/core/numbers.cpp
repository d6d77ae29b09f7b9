/*
 * Converts doubles to clamped 32-bit integers, does trigonometry in degrees, and draws random
 * numbers from a single shared generator. Random() and RandomRange() both draw through Below(), so
 * the same seed followed by the same calls in the same order repeats the same results.
 */
#include "runtime/core/numbers.h"

#include <time.h>

#include <cmath>
#include <limits>

#include "runtime/core/harness.h"

namespace rt {
namespace {

constexpr double kPi = 3.14159265358979323846;

// NaN is tested first because it fails both comparisons, and the limits come before the cast
// because converting an out-of-range double is undefined.
int32_t Clamped(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// PCG32: small, fast, and the same sequence everywhere for a seed.
struct Pcg32 {
    // These start values apply until Seed() is called.
    uint64_t state = 0x853C49E6748FEA9BULL;
    uint64_t inc = 0xDA3E39CB94B95BDBULL;
    uint32_t Next() {
        uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        // The mask matters when rot is 0: a shift by 32 would be undefined, whereas 32 & 31 shifts
        // by 0.
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
    void Seed(uint32_t seed) {
        state = 0;
        // The increment must be odd for the state to run through its full period.
        inc = (uint64_t{0xDA3E39CB} << 1u) | 1u;
        Next();
        state += seed;
        Next();
    }
};

Pcg32& Generator() {
    static Pcg32 g;
    return g;
}

// Uniform in 0..span-1 for span 1..2^32, without the bias of a plain multiply or modulo (Lemire).
uint32_t Below(uint64_t span) {
    Pcg32& g = Generator();
    if (span > 0xFFFFFFFFull) return g.Next();
    auto s = static_cast<uint32_t>(span);
    uint64_t m = uint64_t{g.Next()} * s;
    // Only a low half below s can be biased, so the division is skipped for nearly all draws with
    // a small span. For s = 6 the threshold is 2^32 mod 6 = 4: low halves 0..3 are redrawn,
    // leaving each result equally many draws.
    if (static_cast<uint32_t>(m) < s) {
        uint32_t threshold = (0u - s) % s;
        while (static_cast<uint32_t>(m) < threshold) m = uint64_t{g.Next()} * s;
    }
    return static_cast<uint32_t>(m >> 32);
}

}  // namespace

// nearbyint follows the current rounding mode, half to even by default: 2.5 gives 2 and 3.5 gives
// 4.
int32_t Round(double v) {
    return Clamped(std::nearbyint(v));
}
int32_t Floor(double v) {
    return Clamped(std::floor(v));
}
int32_t Ceil(double v) {
    return Clamped(std::ceil(v));
}
int32_t Truncate(double v) {
    return Clamped(std::trunc(v));
}

float SinDeg(double d) {
    return static_cast<float>(std::sin(d * (kPi / 180.0)));
}
float CosDeg(double d) {
    return static_cast<float>(std::cos(d * (kPi / 180.0)));
}
float TanDeg(double d) {
    return static_cast<float>(std::tan(d * (kPi / 180.0)));
}
float ATan2Deg(double y, double x) {
    return static_cast<float>(std::atan2(y, x) * (180.0 / kPi));
}
float SqrtF(double v) {
    return static_cast<float>(std::sqrt(v));
}

int32_t NormalizeAngle(int64_t a) {
    int64_t r = a % 360;
    // The remainder keeps the sign of a: -90 gives -90, which becomes 270.
    if (r < 0) r += 360;
    return static_cast<int32_t>(r);
}

void SeedRandom(uint32_t seed) {
    Generator().Seed(seed);
}

void SeedRandomAtStart() {
    if (auto seed = harness::Get().seed) return SeedRandom(*seed);
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    SeedRandom(static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u +
                                     static_cast<uint64_t>(ts.tv_nsec) / 1000000u));
}

int32_t Random(int32_t n) {
    if (n <= 0) return 0;
    return static_cast<int32_t>(Below(static_cast<uint64_t>(n) + 1));
}

int32_t RandomRange(int32_t lo, int32_t hi) {
    if (hi <= lo) return lo;
    // Taken in 64 bits, since the full i32 range has a span of 2^32. For -3..3 the span is 7 and
    // Below() adds 0..6 to lo.
    uint64_t span = static_cast<uint64_t>(int64_t{hi} - lo) + 1;
    return static_cast<int32_t>(int64_t{lo} + Below(span));
}

}  // namespace rt
