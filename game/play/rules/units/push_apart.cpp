#include "game/play/rules/units/push_apart.h"

#include <cmath>

#include "game/play/rules/units/unit_geometry.h"
#include "game/play/world/item_ids.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kPushLimit = 20;

}  // namespace

void CountPush(UnitRecord& v, float cosA, float sinA, int32_t limit) {
    // Tested before counting: a count beyond the limit from outside must not overflow.
    if (v.PushCount < limit) {
        ++v.PushCount;
        return;
    }
    v.Path.clear();
    v.PushCount = 0;
    const float nudge = static_cast<float>(v.Width) / 64.0f / 8.0f;
    v.X += cosA * nudge;
    v.Y += sinA * nudge;
    if (std::fabs(v.X - v.DestX) < 2 && std::fabs(v.Y - v.DestY) < 2) {
        v.DestX = v.X;
        v.DestY = v.Y;
    }
}

void PushApart(const UnitRecord& s, UnitRecord& v, const NeighbourContact& contact) {
    if (IsTowerType(v.Type)) return;
    const bool sIsTower = IsTowerType(s.Type);
    const int32_t rV = UnitRadius(v);
    const int32_t reach = UnitRadius(s) + (sIsTower ? 2 * (rV / 3) : rV);
    if (contact.Distance >= reach) return;
    const int32_t overlap = reach - contact.Distance;
    const int32_t push = sIsTower ? overlap : rt::Half(overlap);
    // Away from s; units on one pixel part to the right.
    const bool onePixel = contact.Dx == 0 && contact.Dy == 0;
    const int32_t direction = onePixel ? 0 : rt::Round(rt::ATan2Deg(-contact.Dy, -contact.Dx));
    const float cosA = rt::CosDeg(direction);
    const float sinA = rt::SinDeg(direction);
    v.X += cosA * static_cast<float>(push) / 32.0f;
    v.Y += sinA * static_cast<float>(push) / 32.0f;
    CountPush(v, cosA, sinA, kPushLimit);
}

}  // namespace play
