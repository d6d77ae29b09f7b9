// Number helpers shared by every program: rounding, degree trigonometry, the random generator.
#pragma once

#include <cstdint>

namespace rt {

// Round half to even; NaN gives 0 and values beyond the i32 range are clamped.
int32_t Round(double v);
// Rounded down / up, with the same guards.
int32_t Floor(double v);
int32_t Ceil(double v);
// Halving a whole number rounds toward minus infinity.
constexpr int32_t Half(int32_t v) {
    return v >> 1;
}
// A float to i32 conversion that truncates toward zero, guarded like Round.
int32_t Truncate(double v);
// A whole number clamped into the i32 range: sums of values from files and peers are taken in 64 bits.
constexpr int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
}
// counter += amount, staying within the i32 range.
constexpr void AddSaturated(int32_t& counter, int64_t amount) {
    counter = Saturate(int64_t{counter} + amount);
}
// Whether money reaches price, both taken in 64 bits.
constexpr bool Reaches(int32_t money, int64_t price) {
    return int64_t{money} - price >= 0;
}
// Pays price from money when it reaches that far; false and money untouched otherwise.
constexpr bool TryPay(int32_t& money, int64_t price) {
    if (!Reaches(money, price)) return false;
    AddSaturated(money, -price);
    return true;
}

// Degrees in, single precision out, computed in double and rounded once.
float SinDeg(double degrees);
float CosDeg(double degrees);
float TanDeg(double degrees);
// Degrees of the angle of (x, y), -180 to 180.
float ATan2Deg(double y, double x);
float SqrtF(double v);

// a brought into 0..359.
int32_t NormalizeAngle(int64_t a);

// One generator for the whole program. Random(n) is uniform in 0..n; n <= 0 gives 0 and draws nothing.
void SeedRandom(uint32_t seed);
// The start-up seed: ZORVAK_SEED when set, else the system's millisecond count (time since boot).
void SeedRandomAtStart();
int32_t Random(int32_t n);
// Uniform in lo..hi (both included); hi < lo gives lo.
int32_t RandomRange(int32_t lo, int32_t hi);

}  // namespace rt
