/*
 * Settles what depends on a dead unit's record and then deletes that record from the walk over
 * Units. The speech for a loss comes first because it needs the unit's owner and position; the
 * grid is rebuilt last, when the list no longer holds the tower.
 */
#include "game/play/unit_removal.h"

#include "game/game.h"
#include "game/play/item_ids.h"
#include "game/play/near_screen.h"
#include "game/play/passability.h"
#include "game/play/speech.h"
#include "game/play/unit_geometry.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kUnitLost = 84;

// The screen position of one axis of the unit's picture's top-left corner.
int32_t ScreenPosition(float cells, float camera, int32_t radius, float zoomScale) {
    // The corner is rounded before the zoom and again after it: 10 cells, camera -100 and radius
    // 12 give 208, and zoom 0.5 then makes it 104.
    const int32_t corner =
        rt::Round(static_cast<float>(rt::Round(cells * 32.0f)) + camera - static_cast<float>(radius));
    return rt::Round(static_cast<float>(corner) * zoomScale);
}

}  // namespace

bool IsUnitNearScreen(const game::Game& game, const UnitRecord& unit) {
    const int32_t radius = UnitRadius(unit);
    const float zoomScale = game.Display.ZoomScale;
    return IsNearScreen(game.Display.ScreenHeight,
                        ScreenPosition(unit.X, game.Camera.CameraX, radius, zoomScale),
                        ScreenPosition(unit.Y, game.Camera.CameraY, radius, zoomScale));
}

void RemoveDeadUnit(game::Game& game) {
    World& world = *game.World;
    const UnitRecord& unit = world.Units.Current();
    // One loss in three that happens out of sight is reported.
    if (unit.Owner == world.LocalPlayer && !IsUnitNearScreen(game, unit) && rt::Random(2) == 1) {
        PlaySpeech(game, kUnitLost);
    }
    // Read before the deletion, since unit refers to the record that DeleteCurrent removes.
    const bool tower = IsTowerType(unit.Type);
    world.Units.DeleteCurrent();
    if (tower) RebuildPassabilityGrid(world);
}

}  // namespace play
