#include "game/play/load/terrain_layer.h"

#include <algorithm>

#include "game/assets/graphics_catalogue.h"
#include "game/assets/loading_screen.h"
#include "game/play/load/floor_plates.h"
#include "game/play/rules/ground/passability.h"
#include "game/play/view/radar_images.h"
#include "game/play/world/add_records.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

// The storms wait outside every map; the storm movement brings them in.
void AddStartStorms(World& world, int32_t count) {
    world.Sandstorms.Clear();
    for (int32_t i = 0; i < std::clamp(count, 0, kMaxSandstorms); ++i)
        AddSandstorm(world, -1000.0f, -1000.0f, 0.0f, 0);
}

// Night hours and games without day and night show the shadows of nine o'clock.
int32_t ShadowHour(int32_t dayClock, int32_t tagNacht) {
    int32_t hour = rt::Floor(dayClock / 3600.0);
    return hour < 6 || hour > 18 || tagNacht == -1 ? 9 : hour;
}

}  // namespace

void BuildTerrainLayer(game::Session& game) {
    World& world = *game.World;
    rt::Screen& screen = *game.Screen;
    const game::Settings& settings = game.Settings;

    game::DrawLoadingScreen(game, 0);
    BuildFloorPlates(world);
    game::DrawLoadingScreen(game, 25);
    BuildTerrainMinimap(screen, world);
    game::DrawLoadingScreen(game, 50);
    BuildFogMinimap(screen, world);
    game::DrawLoadingScreen(game, 75);
    AddStartStorms(world, settings.F9_Sturm);
    RebuildPassabilityGrid(world);
    world.Hour = ShadowHour(world.DayClock, settings.TagNacht);
    if (settings.Effekt_Schatten == 1) game::LoadShadowsForHour(game);
    game::DrawLoadingScreen(game, 100);
}

}  // namespace play
