#include "game/play/rules/buildings/units_near_building.h"

#include <cmath>
#include <cstdint>

#include "game/play/rules/units/push_apart.h"
#include "game/play/world/add_records.h"
#include "game/play/world/effect_kinds.h"
#include "game/play/world/item_ids.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr float kNearCells = 3;
constexpr float kRepairPerFrame = 0.02f;
constexpr int32_t kPushLimit = 100;

// Healing shows one spark in six frames, rising from the unit.
void RepairSpark(World& world, const RuleContext& context, const UnitRecord& u) {
    if (rt::Random(5) != 1) return;
    const float scale = context.View.ScreenScale;
    const auto size = static_cast<float>(3 + rt::Random(2));
    const auto x = static_cast<float>(rt::Round(u.X * 32 * scale));
    const auto y = static_cast<float>(rt::Round(u.Y * 32 * scale));
    const auto speed = static_cast<float>(10 + rt::Random(10));
    const auto direction = static_cast<float>(260 + rt::Random(20));
    const auto alpha = static_cast<float>(200 + rt::Random(50));
    AddEffect(world, kRepairSparkEffect, size, x, y, speed, direction, alpha);
}

void Repair(World& world, const RuleContext& context, UnitRecord& u) {
    if (!(u.Hp < u.MaxHp)) return;
    u.Hp += kRepairPerFrame;
    RepairSpark(world, context, u);
}

// The footprint is a square: its reach runs from half its side across a side to half its diagonal across a
// corner, and the unit's radius comes on top.
int32_t Reach(const BuildingRecord& b, const UnitRecord& u, int32_t a) {
    const float side = static_cast<float>(b.Width) / 4;
    const float corner = rt::SqrtF(2 * side * side);
    const int32_t building = rt::Round(corner - std::fabs(rt::CosDeg(2 * a) * (corner - side)));
    return rt::Round(static_cast<float>(building) + static_cast<float>(u.Width) / 4);
}

void PushOut(const BuildingRecord& b, UnitRecord& u) {
    const float cx = b.TileX * 32 + static_cast<float>(b.Width) / 4;
    const float cy = b.TileY * 32 + static_cast<float>(b.Height) / 4;
    float dx = cx - u.X * 32;
    const float dy = cy - u.Y * 32;
    if (dx == 0) dx = 0.01f;
    int32_t a = rt::Round(rt::ATan2Deg(dy / dx, 1));
    const int64_t reach = Reach(b, u, a);
    const int64_t d = rt::Round(rt::SqrtF(dx * dx + dy * dy));
    if (d >= reach) return;
    const auto overlap = static_cast<float>(reach - d);
    if (dx > 0) a += 180;  // from the building to the unit
    const float cosA = rt::CosDeg(a);
    const float sinA = rt::SinDeg(a);
    u.X += cosA * overlap / 32;
    u.Y += sinA * overlap / 32;
    // Pushed away from its destination, the unit would drive back into the building.
    if (std::fabs(u.X - u.DestX) < 1 && std::fabs(u.Y - u.DestY) < 1) {
        u.DestX = u.X;
        u.DestY = u.Y;
    }
    CountPush(u, cosA, sinA, kPushLimit);
}

}  // namespace

bool IsNearBuilding(const BuildingRecord& b, const UnitRecord& u) {
    return u.LifeState >= 0 && std::fabs(b.TileX + static_cast<float>(b.Width) / 128 - u.X) <= kNearCells &&
           std::fabs(b.TileY + static_cast<float>(b.Height) / 128 - u.Y) <= kNearCells;
}

void ServeUnit(World& world, const RuleContext& context, const BuildingRecord& b, UnitRecord& u) {
    if (b.Type == kRepairWorks) Repair(world, context, u);
    PushOut(b, u);
}

void ServeUnitsNear(World& world, const RuleContext& context, const BuildingRecord& b, UnitCells& cells) {
    // One cell more on each side than the test needs: a position's cell is its floor.
    const int64_t cx = rt::Floor(b.TileX + static_cast<float>(b.Width) / 128);
    const int64_t cy = rt::Floor(b.TileY + static_cast<float>(b.Height) / 128);
    const auto near = static_cast<int64_t>(kNearCells) + 1;
    cells.ForEachIn(cx - near, cy - near, cx + near, cy + near, [&](UnitRecord& u) {
        if (IsNearBuilding(b, u)) ServeUnit(world, context, b, u);
    });
}

}  // namespace play
