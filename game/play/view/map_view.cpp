#include "game/play/view/map_view.h"

#include "game/play/rules/fog/fog_tests.h"
#include "runtime/core/numbers.h"

namespace play {

bool IsNearScreen(game::Session& game, int32_t x, int32_t y) {
    if (!IsNearScreen(game.Display.ScreenHeight, x, y)) return false;
    game.MapDrawing.DrawX = static_cast<float>(x);
    game.MapDrawing.DrawY = static_cast<float>(y);
    return true;
}

void DrawEffectSprite(game::Session& game, const EffectRecord& e, int32_t rotation) {
    const game::Display& display = game.Display;
    const game::Camera& camera = game.Camera;
    const float tileScale = game.MapDrawing.EffectTileScale;
    if (!IsNearScreen(game, EffectToScreen(e.X, e.Size, camera.CameraX, display.ScreenScale, display.Zoom),
                      EffectToScreen(e.Y, e.Size, camera.CameraY, display.ScreenScale, display.Zoom)) ||
        !IsVisible3x3(*game.World, game.Settings, rt::Round(e.X * tileScale), rt::Round(e.Y * tileScale)))
        return;
    rt::Screen& screen = *game.Screen;
    const int32_t side = rt::Round(e.Size * 2 * display.ZoomScale);
    screen.SetSprite3DSize(e.Sprite, side, side);
    screen.SetSprite3DRotation(e.Sprite, rotation);
    screen.DrawSprite3D(e.Sprite, rt::Round(game.MapDrawing.DrawX), rt::Round(game.MapDrawing.DrawY),
                        rt::Round(e.Alpha));
}

}  // namespace play
