/*
 * Draws the ground layer of one frame and then closes the phase with the player counters and the
 * fog. DrawGround fixes the order, since later passes paint over earlier ones. Terrain and effects
 * share one pattern: IsNearScreen tests a position and leaves its screen point in MapDrawing.DrawX
 * and DrawY, and the draw call reads that point back. No other near-screen test may come between
 * the two.
 */
#include "game/play/ground_drawing.h"

#include "game/play/decoration_drawing.h"
#include "game/play/effect_kinds.h"
#include "game/play/fog_tests.h"
#include "game/play/fog_update.h"
#include "game/play/map_view.h"
#include "game/play/shadows.h"
#include "game/shell/key_hit.h"
#include "game/shell/screenshot.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kFirstTrackPrint = 41;
constexpr int32_t kLastTrackPrint = 2999;

bool IsGroundEffect(int32_t sprite) {
    return sprite == kDebrisEffect || sprite == kBloodEffect ||
           (sprite >= kFirstTrackPrint && sprite <= kLastTrackPrint);
}

void DrawGroundEffect(game::Game& game, const EffectRecord& e) {
    const game::Display& display = game.Display;
    const game::Camera& camera = game.Camera;
    const float tileScale = game.MapDrawing.EffectTileScale;
    // The near test also sets DrawX and DrawY for the draw below. With ScreenScale 1 an effect at
    // X 320 is tested for sight around cell 10.
    if (!IsNearScreen(game, EffectToScreen(e.X, e.Size, camera.CameraX, display.ScreenScale, display.Zoom),
                      EffectToScreen(e.Y, e.Size, camera.CameraY, display.ScreenScale, display.Zoom)) ||
        !IsVisible3x3(game, rt::Round(e.X * tileScale), rt::Round(e.Y * tileScale)))
        return;
    rt::Screen& screen = *game.Screen;
    const int32_t side = rt::Round(e.Size * 2 * display.ZoomScale);
    screen.SetSprite3DSize(e.Sprite, side, side);
    screen.SetSprite3DRotation(e.Sprite, rt::Round(e.Direction));
    screen.DrawSprite3D(e.Sprite, rt::Round(game.MapDrawing.DrawX), rt::Round(game.MapDrawing.DrawY),
                        rt::Round(e.Alpha));
}

void ResetFrameCounters(World& world) {
    for (int32_t p = 1; p <= kLastPlayer; ++p) {
        PlayerRecord& player = world.Players[static_cast<size_t>(p)];
        player.Energy = 0;
        player.ObjectCount = 0;
    }
}

}  // namespace

void DrawGround(game::Game& game) {
    rt::Screen& screen = *game.Screen;
    if (shell::KeyReleased(game.InputState.Keyboard, game.InputState.Snapshot, shell::kF12))
        shell::SaveScreenshot(*game.Screen);
    // Must be set before the effects are drawn, as DrawGroundEffect turns positions into cells
    // with it; at ScreenScale 2 it is 0.015625.
    game.MapDrawing.EffectTileScale = 0.03125f / game.Display.ScreenScale;
    screen.Flip();
    screen.ClearScreen({0, 0, 0});
    screen.Begin3DFrame();
    DrawTerrainTiles(game);
    FadeAndDrawGroundEffects(game);
    DrawShadows(game);
    DrawDecorations(game);
    ResetFrameCounters(*game.World);
    // RunLoopHead steps the phase through 0 to 4, so this comes up on every fifth frame.
    if (game.Loop.FogPhase == 0) UpdateFog(game);
}

void DrawTerrainTiles(game::Game& game) {
    World& world = *game.World;
    const float zoomScale = game.Display.ZoomScale;
    const game::Camera& camera = game.Camera;
    for (bool ok = world.FloorPlates.First(); ok; ok = world.FloorPlates.Next()) {
        const FloorPlateRecord& plate = world.FloorPlates.Current();
        if (!IsNearScreen(game, MapToScreen(static_cast<float>(plate.TileX * 32), camera.CameraX, zoomScale),
                          MapToScreen(static_cast<float>(plate.TileY * 32), camera.CameraY, zoomScale)) ||
            !IsExplored3x3(game, plate.TileX, plate.TileY))
            continue;
        game.Screen->DrawSprite3D(plate.Sprite, rt::Round(game.MapDrawing.DrawX),
                                  rt::Round(game.MapDrawing.DrawY), 255);
    }
}

void FadeAndDrawGroundEffects(game::Game& game) {
    World& world = *game.World;
    const float fade = game.Settings.GameSpeed * 0.04f;
    for (bool ok = world.Effects.First(); ok; ok = world.Effects.Next()) {
        EffectRecord& e = world.Effects.Current();
        if (!IsGroundEffect(e.Sprite)) continue;
        // Effects out of view fade too, because only the drawing is skipped for them. At GameSpeed
        // 5 the loss is 0.2 a frame, so an alpha of 100 lasts about 500 frames.
        e.Alpha -= fade;
        DrawGroundEffect(game, e);
        // Comes last because e refers to the record being deleted.
        if (e.Alpha < 1) world.Effects.DeleteCurrent();
    }
}

}  // namespace play
