#include "game/play/rules/buildings/building_removal.h"

#include "game/play/rules/buildings/table_units.h"
#include "game/play/rules/ground/passability.h"
#include "game/play/rules/ground/wall_pieces.h"
#include "game/play/rules/units/unit_hunters.h"
#include "game/play/rules/view_window.h"
#include "game/play/world/construction.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/life_state.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kLastWallType = 1020;  // wall pieces lie below it
constexpr int32_t kBuildingLost = 82;

bool IsCornerNearScreen(const ViewWindow& view, const BuildingRecord& b) {
    const auto x = static_cast<float>(rt::Round(b.TileX * 32));
    const auto y = static_cast<float>(rt::Round(b.TileY * 32));
    return IsNearScreen(view.ScreenHeight, MapToScreen(x, view.CameraX, view.ZoomScale),
                        MapToScreen(y, view.CameraY, view.ZoomScale));
}

// No unit keeps aiming at a building that is gone.
void DeleteCurrentBuilding(World& world) {
    ReleaseHunters(world, static_cast<float>(world.Buildings.Current().Id));
    world.Buildings.DeleteCurrent();
}

}  // namespace

bool RemoveDestroyedBuilding(World& world, const RuleContext& context, Feedback& feedback) {
    const BuildingRecord& b = world.Buildings.Current();
    if (!IsFinishedDying(b.LifeState)) return false;
    if (b.Type < kLastWallType) {
        DeleteCurrentBuilding(world);
        UpdateWallPieces(world);
    } else {
        // One loss in two that happens out of sight is heard.
        if (b.Owner == world.LocalPlayer && !IsCornerNearScreen(context.View, b) && rt::Random(1) == 1)
            feedback.Sound(kBuildingLost);
        DeleteCurrentBuilding(world);
    }
    RebuildPassabilityGrid(world);
    return true;
}

UnitRecord* TurnTowerIntoUnit(World& world, const RuleContext& context) {
    const BuildingRecord& b = world.Buildings.Current();
    if (!IsTowerType(b.Type) || !IsComplete(b)) return nullptr;
    // The add routine puts a tower on its cell's centre.
    UnitRecord* unit = AddTableUnit(world, context.Tables,
                                    {.Type = static_cast<float>(b.Type),
                                     .Owner = b.Owner,
                                     .X = b.TileX,
                                     .Y = b.TileY,
                                     .TargetId = -1,
                                     .DestX = b.TileX,
                                     .DestY = b.TileY,
                                     .Stance = kStanceHolding,
                                     .WaypointX = b.TileX,
                                     .WaypointY = b.TileY});
    if (unit == nullptr) return nullptr;
    DeleteCurrentBuilding(world);
    RebuildPassabilityGrid(world);
    return unit;
}

}  // namespace play
