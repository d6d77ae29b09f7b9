#include "game/play/interface/mouse/orders.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/play/interface/mouse/cursor_points.h"
#include "game/play/interface/mouse/replies.h"
#include "game/play/rules/units/unit_geometry.h"
#include "game/play/rules/units/unit_stops.h"
#include "game/play/world/grid.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/life_state.h"
#include "game/play/world/object_ids.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr float kCellPixels = 32;
// A unit ordered again onto its target keeps its route unless its destination lies this much further
// from it than the target does.
constexpr float kRepeatSlackPixels = 64;

// Whether an id names exactly one object. A click meets only the few objects under the cursor, so their
// answers are kept for the click's other units.
class SoleIds {
  public:
    explicit SoleIds(const World& world) : world_(world) {}
    bool NamesOne(float id) {
        for (size_t i = 0; i < count_; ++i)
            if (ids_[i] == id) return sole_[i];
        const bool sole = id > 0 && ObjectsBearing(world_, id) == 1;
        if (count_ < kKept) {
            ids_[count_] = id;
            sole_[count_] = sole;
            ++count_;
        }
        return sole;
    }

  private:
    static constexpr size_t kKept = 8;
    const World& world_;
    std::array<float, kKept> ids_{};
    std::array<bool, kKept> sole_{};
    size_t count_ = 0;
};

struct Target {
    bool Found = false;
    float Id = -1;
    int32_t Distance = 0;  // pixels from the ordered unit
};

Target FindTarget(game::Session& game, const UnitRecord& unit, const CursorPoints& at, SoleIds& sole) {
    const World& world = *game.World;
    const int32_t local = world.LocalPlayer;
    const bool builder = unit.Type == kConstructionVehicleType;
    Target target;
    world.Buildings.ForEachConst([&](const BuildingRecord& b) {
        if ((b.Owner == local && !builder) || !CursorOverBuilding(b, at)) return;
        const float id = static_cast<float>(b.Id);
        if (!sole.NamesOne(id)) return;
        const float cx = b.TileX + static_cast<float>(b.Width) / (4 * kCellPixels);
        const float cy = b.TileY + static_cast<float>(b.Height) / (4 * kCellPixels);
        target = {true, id, PixelDistanceTo(unit, cx, cy)};
        PlayReply(game, kAttackReply);
    });
    world.Units.ForEachConst([&](const UnitRecord& v) {
        if (v.Owner == local || v.LifeState != kLifeInPlay || !CursorOverUnit(v, at)) return;
        const float id = static_cast<float>(rt::Round(v.Id));
        if (sole.NamesOne(id)) target = {true, id, PixelDistanceTo(unit, v.X, v.Y)};
    });
    return target;
}

void OrderOnMap(UnitRecord& u, const Target& target, const CursorPoints& at) {
    u.PlayerOrder = 1;
    if (!target.Found) {
        u.Path.clear();
        u.TargetId = 0;
        u.DestX = at.Qx / kCellPixels;
        u.DestY = at.Qy / kCellPixels;
        return;
    }
    if (target.Id != u.TargetId) {
        DropRoute(u);
    } else {
        const float dx = (u.X - u.DestX) * kCellPixels;
        const float dy = (u.Y - u.DestY) * kCellPixels;
        if (std::sqrt(dx * dx + dy * dy) > static_cast<float>(target.Distance) + kRepeatSlackPixels)
            DropRoute(u);
    }
    u.TargetId = target.Id;
}

// The radar area reaches past the radar: a cell off the map's free area becomes the centre of its nearest
// free cell, so that the motion and the path search are given a place on the map.
float OnFreeArea(float cell, int32_t mapSide) {
    const float last = static_cast<float>(std::min(mapSide - 2, kGridSize - 2));
    if (cell >= last + 1) cell = last + 0.5f;
    if (cell < 1) cell = 1.5f;
    return cell;
}

void OrderByRadar(game::Session& game, UnitRecord& u) {
    const World& world = *game.World;
    const RadarCell cell = RadarCellOf(game);
    u.DestX = OnFreeArea(cell.X, world.MapWidth);
    u.DestY = OnFreeArea(cell.Y, world.MapHeight);
    u.Path.clear();
    u.TargetId = 0;
    u.PlayerOrder = 1;
}

}  // namespace

void GiveOrders(game::Session& game) {
    World& world = *game.World;
    const game::Cursor& cursor = game.Cursor;
    const CursorPoints at = CursorPointsOf(game);
    const bool onMap = cursor.MouseX < kMapViewSide;
    SoleIds sole(world);
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        UnitRecord& u = world.Units.Current();
        if (u.Selection != 2) continue;
        const Target target = FindTarget(game, u, at, sole);
        if (onMap) OrderOnMap(u, target, at);
        if (InRadarArea(cursor)) OrderByRadar(game, u);
        PlayReply(game, kMoveReply);
    }
    if (!onMap) return;
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        BuildingRecord& b = world.Buildings.Current();
        if (b.Selection != 2) continue;
        b.RallyX = at.Qx / kCellPixels;
        b.RallyY = at.Qy / kCellPixels;
    }
}

}  // namespace play
