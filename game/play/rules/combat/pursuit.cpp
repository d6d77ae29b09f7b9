// The destination follows the target: a spice vertex, a building's corner cell or a unit.
#include <optional>

#include "game/play/rules/combat/targeting.h"
#include "game/play/rules/units/object_index.h"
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

// The objects bearing a number, in list order: through the pass's index, or by walking the lists.
class Lookup {
  public:
    Lookup(World& world, ObjectIndex* index) : world_(world), index_(index) {}

    const FloorPlateRecord* LastPlate(float number) {
        if (index_ != nullptr) return index_->LastPlate(world_, number);
        const FloorPlateRecord* last = nullptr;
        world_.FloorPlates.ForEachConst([&](const FloorPlateRecord& p) {
            if (static_cast<float>(p.Number) == number) last = &p;
        });
        return last;
    }
    template <class F>
    void ForEachBuilding(float id, F f) {
        if (index_ != nullptr) return index_->ForEachBuilding(world_, id, f);
        world_.Buildings.ForEachConst([&](const BuildingRecord& b) {
            if (static_cast<float>(b.Id) == id) f(b);
        });
    }
    template <class F>
    void ForEachUnit(int32_t id, F f) {
        if (index_ != nullptr) return index_->ForEachUnit(id, f);
        rt::KeepCurrent<UnitRecord> keep(world_.Units);
        for (bool ok = world_.Units.First(); ok; ok = world_.Units.Next())
            if (rt::Round(world_.Units.Current().Id) == id) f(world_.Units.Current());
    }

  private:
    World& world_;
    ObjectIndex* index_;
};

std::optional<Point> FindPlate(Lookup& lookup, float id) {
    const FloorPlateRecord* p = lookup.LastPlate(id);
    if (p == nullptr) return std::nullopt;
    return Point{static_cast<float>(p->TileX), static_cast<float>(p->TileY)};
}

// A construction vehicle whose building is finished and whole is done with it.
std::optional<Point> FindBuilding(Lookup& lookup, const World& world, Feedback& feedback, UnitRecord& unit) {
    std::optional<Point> point;
    lookup.ForEachBuilding(unit.TargetId, [&](const BuildingRecord& b) {
        // A vehicle released by an earlier building of the id looks for no later one.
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

// Every unit bearing the id is seen, so that the last one wins, as with the other lists.
std::optional<Point> FindUnit(Lookup& lookup, const UnitRecord& pursuer, int32_t id) {
    std::optional<Point> point;
    lookup.ForEachUnit(id, [&](UnitRecord& u) {
        if (u.LifeState < kLifeInPlay) return;
        // A tower repaired a fraction past full health by the repair works stops where it is.
        if (IsTowerType(u.Type) && u.Hp > u.MaxHp && &u != &pursuer) HaltUnit(u);
        point = Point{u.X, u.Y};
    });
    return point;
}

}  // namespace

void PursueTarget(World& world, Feedback& feedback, ObjectIndex* index, UnitRecord& unit) {
    Lookup lookup(world, index);
    std::optional<Point> point = FindPlate(lookup, unit.TargetId);
    if (std::optional<Point> b = FindBuilding(lookup, world, feedback, unit)) point = b;
    // A vehicle released above looks for no unit.
    if (std::optional<Point> u = FindUnit(lookup, unit, rt::Round(unit.TargetId))) point = u;
    if (!point) return;  // nothing bears the id: the destination stays
    unit.DestX = point->X;
    unit.DestY = point->Y;
}

}  // namespace play
