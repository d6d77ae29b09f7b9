#include "game/play/rules/ground/rock_pushout.h"

#include <cmath>
#include <cstdint>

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

void PushOffRock(World& world, const FloorPlateRecord& plate, UnitCells* cells) {
    const auto x = static_cast<float>(plate.TileX);
    const auto y = static_cast<float>(plate.TileY);
    const auto pushNear = [&](UnitRecord& u) {
        if (std::fabs(x - u.X) <= kNearCells && std::fabs(y - u.Y) <= kNearCells) Push(u, x, y);
    };
    if (cells == nullptr) {
        for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) pushNear(world.Units.Current());
        return;
    }
    // A unit within two cells on both axes stands in a cell from two before to two after the plate's.
    const auto near = static_cast<int64_t>(kNearCells);
    cells->ForEachIn(int64_t{plate.TileX} - near, int64_t{plate.TileY} - near, int64_t{plate.TileX} + near,
                     int64_t{plate.TileY} + near, pushNear);
}

}  // namespace play
