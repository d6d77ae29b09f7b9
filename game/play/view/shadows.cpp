#include "game/play/view/shadows.h"

#include "game/assets/graphics_catalogue.h"

#include "game/play/rules/fog/fog_tests.h"
#include "game/play/view/decoration_drawing.h"
#include "game/play/view/map_view.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kFirstShadedBuilding = 1100;  // walls and towers under construction cast none

void DrawBuildingShadows(game::Session& game, int32_t alpha) {
    World& world = *game.World;
    rt::Screen& screen = *game.Screen;
    const float zoomScale = game.Display.ZoomScale;
    const game::Camera& camera = game.Camera;
    const game::MapDrawing& drawn = game.MapDrawing;
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        const BuildingRecord& b = world.Buildings.Current();
        if (b.LifeState < 0 || b.Type < kFirstShadedBuilding) continue;
        const auto wx = static_cast<float>(rt::Round(b.TileX * 32));
        const auto wy = static_cast<float>(rt::Round(b.TileY * 32));
        if (!IsNearScreen(game, MapToScreen(wx, camera.CameraX, zoomScale),
                          MapToScreen(wy, camera.CameraY, zoomScale)) ||
            !IsVisible3x3(*game.World, game.Settings, rt::Round(b.TileX), rt::Round(b.TileY)))
            continue;
        const bool finished = b.Progress / b.ProgressTotal == 1;
        screen.DrawSprite3D(b.Type + 1, rt::Round(drawn.DrawX - 16 * zoomScale),
                            rt::Round(drawn.DrawY - 16 * zoomScale), finished ? alpha : 0);
    }
}

}  // namespace

bool ShadowsShown(const game::Settings& settings, int32_t hour) {
    if (settings.Effekt_Schatten != 1) return false;
    if (settings.TagNacht == -1) return true;
    return settings.TagNacht == 1 && hour >= game::kFirstShadowHour && hour <= game::kLastShadowHour;
}

float SunCurve(int32_t dayClock) {
    const double d = dayClock / 240.0;
    const float s = rt::SinDeg(d);
    return rt::CosDeg(d) * (1 + 0.6f * s * s);
}

float SunLevel(int32_t dayClock, int32_t tagNacht) {
    if (tagNacht != 1) return -45;
    return SunCurve(dayClock) * 70;
}

int32_t ShadowAlpha(float sunLevel) {
    return rt::Round(72 - sunLevel);
}

void DrawShadows(game::Session& game) {
    if (!ShadowsShown(game.Settings, game.World->Hour)) return;
    game.MapDrawing.SunLevel = SunLevel(game.World->DayClock, game.Settings.TagNacht);
    const int32_t alpha = ShadowAlpha(game.MapDrawing.SunLevel);
    DrawBuildingShadows(game, alpha);
    DrawDecorationShadows(game, alpha);
}

}  // namespace play
