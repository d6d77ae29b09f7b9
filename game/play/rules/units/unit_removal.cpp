#include "game/play/rules/units/unit_removal.h"

#include "game/play/rules/ground/passability.h"
#include "game/play/rules/units/unit_geometry.h"
#include "game/play/rules/view_window.h"
#include "game/play/world/item_ids.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kUnitLost = 84;

// The screen position of one axis of the unit's picture's top-left corner.
int32_t ScreenPosition(float cells, float camera, int32_t radius, float zoomScale) {
    const int32_t corner =
        rt::Round(static_cast<float>(rt::Round(cells * 32.0f)) + camera - static_cast<float>(radius));
    return rt::Round(static_cast<float>(corner) * zoomScale);
}

}  // namespace

bool IsUnitNearScreen(const ViewWindow& view, const UnitRecord& unit) {
    const int32_t radius = UnitRadius(unit);
    return IsNearScreen(view.ScreenHeight, ScreenPosition(unit.X, view.CameraX, radius, view.ZoomScale),
                        ScreenPosition(unit.Y, view.CameraY, radius, view.ZoomScale));
}

void RemoveDeadUnit(World& world, const ViewWindow& view, Feedback& feedback) {
    const UnitRecord& unit = world.Units.Current();
    // One loss in three that happens out of sight is reported.
    if (unit.Owner == world.LocalPlayer && !IsUnitNearScreen(view, unit) && rt::Random(2) == 1) {
        feedback.Speak(kUnitLost);
    }
    const bool tower = IsTowerType(unit.Type);
    world.Units.DeleteCurrent();
    if (tower) RebuildPassabilityGrid(world);
}

}  // namespace play
