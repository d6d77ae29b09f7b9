#include "game/play/view/effects/shot_drawing.h"

#include "game/play/rules/fog/fog_tests.h"
#include "game/play/view/map_view.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr float kShotSide = 16;
constexpr float kShotHalf = 8;
constexpr int32_t kShotAlpha = 255;

// The top-left corner: the half side comes off after the camera is added.
int32_t ShotToScreen(float position, float camera, float zoomScale) {
    return rt::Round(static_cast<float>(rt::Round(position + camera - kShotHalf)) * zoomScale);
}

}  // namespace

void DrawShots(game::Session& game) {
    World& world = *game.World;
    rt::Screen& screen = *game.Screen;
    const float zoomScale = game.Display.ZoomScale;
    const game::Camera& camera = game.Camera;
    const int32_t side = rt::Round(kShotSide * zoomScale);
    for (bool ok = world.Shots.First(); ok; ok = world.Shots.Next()) {
        const ShotRecord& shot = world.Shots.Current();
        if (!IsNearScreen(game, ShotToScreen(shot.X, camera.CameraX, zoomScale),
                          ShotToScreen(shot.Y, camera.CameraY, zoomScale)) ||
            !IsVisible3x3(world, game.Settings, rt::Round(shot.X / 32), rt::Round(shot.Y / 32)))
            continue;
        const int32_t sprite = rt::Round(shot.Kind);
        screen.SetSprite3DSize(sprite, side, side);
        screen.SetSprite3DRotation(sprite, rt::Round(shot.Direction));
        screen.DrawSprite3D(sprite, rt::Round(game.MapDrawing.DrawX), rt::Round(game.MapDrawing.DrawY),
                            kShotAlpha);
    }
}

}  // namespace play
