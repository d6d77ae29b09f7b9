#include "game/play/rules/units/unit_geometry.h"

#include <cmath>

namespace play {

int32_t DirectionTo(const UnitRecord& unit, float px, float py) {
    const float ax = std::fabs(px - unit.X);
    const float ay = std::fabs(py - unit.Y);
    const int32_t a = ax == 0 ? 90 : rt::Round(rt::ATan2Deg(ay / ax, 1.0));
    // In 64 bits: positions from outside may round to the ends of the i32 range.
    const int64_t dx = int64_t{rt::Round(px * 32.0f)} - rt::Round(unit.X * 32.0f);
    const int64_t dy = int64_t{rt::Round(py * 32.0f)} - rt::Round(unit.Y * 32.0f);
    if (dx > 0 && dy > 0) return a;
    if (dx <= 0 && dy > 0) return 180 - a;
    if (dx <= 0) return 180 + a;
    return 360 - a;
}

int32_t PixelDistanceTo(const UnitRecord& unit, float px, float py) {
    const float dx = unit.X * 32.0f - px * 32.0f;
    const float dy = unit.Y * 32.0f - py * 32.0f;
    return rt::Round(std::sqrt(dx * dx + dy * dy));
}

}  // namespace play
