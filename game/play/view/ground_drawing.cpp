#include "game/play/view/ground_drawing.h"

#include "game/play/rules/fog/fog_tests.h"
#include "game/play/view/decoration_drawing.h"
#include "game/play/view/map_view.h"
#include "game/play/view/shadows.h"
#include "game/play/world/effect_kinds.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kFirstTrackPrint = 41;
constexpr int32_t kLastTrackPrint = 2999;

bool IsGroundEffect(int32_t sprite) {
    return sprite == kDebrisEffect || sprite == kBloodEffect ||
           (sprite >= kFirstTrackPrint && sprite <= kLastTrackPrint);
}

}  // namespace

void DrawGround(game::Session& game) {
    game.MapDrawing.EffectTileScale = 0.03125f / game.Display.ScreenScale;
    game.Screen->Begin3DFrame();
    DrawTerrainTiles(game);
    FadeAndDrawGroundEffects(game);
    DrawShadows(game);
    DrawDecorations(game);
}

void DrawTerrainTiles(game::Session& game) {
    World& world = *game.World;
    const float zoomScale = game.Display.ZoomScale;
    const game::Camera& camera = game.Camera;
    for (bool ok = world.FloorPlates.First(); ok; ok = world.FloorPlates.Next()) {
        const FloorPlateRecord& plate = world.FloorPlates.Current();
        if (!IsNearScreen(game, MapToScreen(static_cast<float>(plate.TileX * 32), camera.CameraX, zoomScale),
                          MapToScreen(static_cast<float>(plate.TileY * 32), camera.CameraY, zoomScale)) ||
            !IsExplored3x3(*game.World, game.Settings, plate.TileX, plate.TileY))
            continue;
        game.Screen->DrawSprite3D(plate.Sprite, rt::Round(game.MapDrawing.DrawX),
                                  rt::Round(game.MapDrawing.DrawY), 255);
    }
}

void FadeAndDrawGroundEffects(game::Session& game) {
    World& world = *game.World;
    const float fade = game.Settings.GameSpeed * 0.04f;
    for (bool ok = world.Effects.First(); ok; ok = world.Effects.Next()) {
        EffectRecord& e = world.Effects.Current();
        if (!IsGroundEffect(e.Sprite)) continue;
        e.Alpha -= fade;
        DrawEffectSprite(game, e, rt::Round(e.Direction));
        if (e.Alpha < 1) world.Effects.DeleteCurrent();
    }
}

}  // namespace play
