#include "game/play/view/decoration_drawing.h"

#include "game/play/rules/fog/fog_tests.h"
#include "game/play/view/map_view.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kFirstShadedDecoration = 4901;
constexpr int32_t kLastShadedDecoration = 4914;
constexpr int32_t kShadowOffset = 50;

// The near test of a decoration and of its shadow, on the decoration's top-left corner.
bool IsDecorationNear(game::Session& game, const DecorationRecord& d) {
    const float zoomScale = game.Display.ZoomScale;
    const int32_t half = rt::Round(16 * zoomScale);
    return IsNearScreen(game,
                        MapToScreen(static_cast<float>(d.TileX * 32 - half), game.Camera.CameraX, zoomScale),
                        MapToScreen(static_cast<float>(d.TileY * 32 - half), game.Camera.CameraY, zoomScale));
}

}  // namespace

void DrawDecorationShadows(game::Session& game, int32_t alpha) {
    World& world = *game.World;
    const float zoomScale = game.Display.ZoomScale;
    for (bool ok = world.Decorations.First(); ok; ok = world.Decorations.Next()) {
        const DecorationRecord& d = world.Decorations.Current();
        if (d.Sprite < kFirstShadedDecoration || d.Sprite > kLastShadedDecoration) continue;
        if (!IsDecorationNear(game, d) || !IsVisible3x3(*game.World, game.Settings, d.TileX, d.TileY))
            continue;
        game.Screen->DrawSprite3D(d.Sprite + kShadowOffset, rt::Round(game.MapDrawing.DrawX - 16 * zoomScale),
                                  rt::Round(game.MapDrawing.DrawY - 16 * zoomScale), alpha);
    }
}

void DrawDecorations(game::Session& game) {
    World& world = *game.World;
    for (bool ok = world.Decorations.First(); ok; ok = world.Decorations.Next()) {
        const DecorationRecord& d = world.Decorations.Current();
        if (!IsDecorationNear(game, d) || !IsExplored3x3(*game.World, game.Settings, d.TileX, d.TileY))
            continue;
        game.Screen->DrawSprite3D(d.Sprite, rt::Round(game.MapDrawing.DrawX),
                                  rt::Round(game.MapDrawing.DrawY), 255);
    }
}

}  // namespace play
