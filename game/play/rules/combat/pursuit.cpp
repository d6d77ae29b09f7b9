// The destination follows the target: a spice vertex, a building's corner cell or a unit.
#include <optional>

#include "game/play/rules/combat/targeting.h"
#include "game/play/rules/units/unit_stops.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/life_state.h"
#include "runtime/core/numbers.h"
#include "runtime/core/record_list.h"

namespace play {
namespace {

constexpr int32_t kBuildingFinished = 44;  // "Gebaeude_fertig"

struct Point {
    float X = 0;
    float Y = 0;
};

// The centre of the footprint's corner cell that faces the unit.
Point FacingCorner(const UnitRecord& unit, const BuildingRecord& b) {
    const float cellsWide = static_cast<float>(b.Width) / 64.0f;
    const float cellsHigh = static_cast<float>(b.Height) / 64.0f;
    const float cx = b.TileX + static_cast<float>(b.Width) / 128.0f;
    const float cy = b.TileY + static_cast<float>(b.Height) / 128.0f;
    return {unit.X <= cx ? b.TileX + 0.5f : b.TileX + cellsWide - 0.5f,
            unit.Y <= cy ? b.TileY + 0.5f : b.TileY + cellsHigh - 0.5f};
}

std::optional<Point> FindPlate(World& world, float id) {
    std::optional<Point> point;
    world.FloorPlates.ForEachConst([&](const FloorPlateRecord& p) {
        if (static_cast<float>(p.Number) == id)
            point = Point{static_cast<float>(p.TileX), static_cast<float>(p.TileY)};
    });
    return point;
}

// A construction vehicle whose building is finished and whole is done with it.
std::optional<Point> FindBuilding(World& world, Feedback& feedback, UnitRecord& unit) {
    std::optional<Point> point;
    world.Buildings.ForEachConst([&](const BuildingRecord& b) {
        if (static_cast<float>(b.Id) != unit.TargetId) return;
        if (unit.Type == kConstructionVehicleType && b.Progress == b.ProgressTotal && b.Hp == b.MaxHp) {
            ReleaseUnit(unit);
            if (b.Owner == world.LocalPlayer) feedback.Speak(kBuildingFinished);
        }
        // A released vehicle still drives up to the building's corner and stops there.
        point = FacingCorner(unit, b);
    });
    return point;
}

// The walk goes over the whole list so that the last unit bearing the id wins, as with the other lists.
std::optional<Point> FindUnit(World& world, const UnitRecord& pursuer, int32_t id) {
    rt::KeepCurrent<UnitRecord> keep(world.Units);
    std::optional<Point> point;
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        UnitRecord& u = world.Units.Current();
        if (u.LifeState < kLifeInPlay || rt::Round(u.Id) != id) continue;
        // A tower repaired a fraction past full health by the repair works stops where it is.
        if (IsTowerType(u.Type) && u.Hp > u.MaxHp && &u != &pursuer) HaltUnit(u);
        point = Point{u.X, u.Y};
    }
    return point;
}

}  // namespace

void PursueTarget(World& world, Feedback& feedback, UnitRecord& unit) {
    std::optional<Point> point = FindPlate(world, unit.TargetId);
    if (std::optional<Point> b = FindBuilding(world, feedback, unit)) point = b;
    // A vehicle released above looks for no unit.
    if (std::optional<Point> u = FindUnit(world, unit, rt::Round(unit.TargetId))) point = u;
    if (!point) return;  // nothing bears the id: the destination stays
    unit.DestX = point->X;
    unit.DestY = point->Y;
}

}  // namespace play
