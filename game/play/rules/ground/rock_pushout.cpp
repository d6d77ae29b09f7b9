#include "game/play/rules/ground/rock_pushout.h"

#include <cmath>

#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kPushLimit = 20;
constexpr float kNearCells = 2;

void Push(UnitRecord& u, float tileX, float tileY) {
    float dx = tileX * 32 - u.X * 32 + 16;  // from the unit to the tile's centre, in pixels
    const float dy = tileY * 32 - u.Y * 32 + 16;
    if (dx == 0) dx = 0.01f;
    const int32_t reach = rt::Floor(u.Width / 4.0) + 16;
    const int32_t d = rt::Round(rt::SqrtF(dx * dx + dy * dy));
    // Only a real push counts. Every rock tile tests the units within two cells of it each frame: counting
    // each test would take a unit that drives along a rock field past the limit within a frame or two, and
    // it would lose its path every few frames.
    if (d >= reach) return;
    const auto overlap = static_cast<float>(reach - d);
    int32_t a = rt::Round(rt::ATan2Deg(dy / dx, 1));
    if (dx > 0) a += 180;
    const float cosA = rt::CosDeg(a);
    const float sinA = rt::SinDeg(a);
    u.X += cosA * overlap / 32;
    u.Y += sinA * overlap / 32;
    // Tested before counting: a count beyond the limit from outside must not overflow.
    if (u.PushCount < kPushLimit) {
        ++u.PushCount;
        return;
    }
    u.Path.clear();
    u.PushCount = 0;
    u.X += cosA * static_cast<float>(u.Width) / 512;
    u.Y += sinA * static_cast<float>(u.Width) / 512;
}

}  // namespace

void PushOffRock(World& world, const FloorPlateRecord& plate) {
    const auto x = static_cast<float>(plate.TileX);
    const auto y = static_cast<float>(plate.TileY);
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        UnitRecord& u = world.Units.Current();
        if (std::fabs(x - u.X) <= kNearCells && std::fabs(y - u.Y) <= kNearCells) Push(u, x, y);
    }
}

}  // namespace play
