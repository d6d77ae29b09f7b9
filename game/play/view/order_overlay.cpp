#include "game/play/view/order_overlay.h"

#include <algorithm>

#include "game/assets/pictures.h"
#include "game/assets/textures.h"
#include "game/play/view/map_view.h"
#include "game/play/world/path_code.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kReachedSquare = 9011;  // green
constexpr int32_t kOverlayAlpha = 100;
constexpr int32_t kMarkerAlpha = 150;

int32_t SquareOf(int32_t pathState) {
    switch (pathState) {
        case -1:
            return game::kRedSquare;
        case 2:
            return game::kYellowSquare;
        case 3:
            return kReachedSquare;
        default:
            return 0;
    }
}

void DrawCellSquare(game::Session& game, int32_t sprite, int32_t x, int32_t y) {
    const float zoomScale = game.Display.ZoomScale;
    const int32_t side = rt::Round(32 * zoomScale);
    game::DrawSprite3DZoomed(
        *game.Screen, sprite, MapToScreen(static_cast<float>(x * 32), game.Camera.CameraX, zoomScale),
        MapToScreen(static_cast<float>(y * 32), game.Camera.CameraY, zoomScale), side, side, kOverlayAlpha);
}

// A marker is centred on its point: 24 pixels of the 48 lie before it.
int32_t MarkerToScreen(float cells, float camera, float zoomScale) {
    return rt::Round(static_cast<float>(rt::Round(static_cast<float>(rt::Round(cells * 32)) + camera - 24)) *
                     zoomScale);
}

void DrawWaypoints(game::Session& game, const std::string& path) {
    for (size_t i = 0; i + 1 < path.size(); i += 2)
        DrawCellSquare(game, game::kDarkGreySquare, CellCode(path[i]) - 35, CellCode(path[i + 1]) - 35);
}

}  // namespace

void DrawOrderMarkersAndPathOverlay(game::Session& game) {
    game.Screen->End3DFrame();
    game.Screen->Begin3DFrame();
    DrawOrderMarkers(game);
    if (game.Settings.F9_Funk_Test == 1) DrawPathOverlay(game);
}

void DrawOrderMarkers(game::Session& game) {
    World& world = *game.World;
    for (bool ok = world.OrderMarkers.First(); ok; ok = world.OrderMarkers.Next()) {
        const OrderMarkerRecord& m = world.OrderMarkers.Current();
        DrawMarker(game, m.Sprite, m.TileX, m.TileY);
    }
}

void DrawMarker(game::Session& game, int32_t sprite, float tileX, float tileY) {
    rt::Screen& screen = *game.Screen;
    const float zoomScale = game.Display.ZoomScale;
    const int32_t side = rt::Round(48 * zoomScale);
    screen.SetSprite3DSize(sprite, side, side);
    screen.SetSprite3DRotation(sprite, game.Loop.SpinAngle);
    screen.DrawSprite3D(sprite, MarkerToScreen(tileX, game.Camera.CameraX, zoomScale),
                        MarkerToScreen(tileY, game.Camera.CameraY, zoomScale), kMarkerAlpha);
}

void DrawPathOverlay(game::Session& game) {
    World& world = *game.World;
    const int32_t width = std::clamp(world.MapWidth, 0, kGridSize);
    const int32_t height = std::clamp(world.MapHeight, 0, kGridSize);
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t y = 0; y < height; ++y) {
            if (const int32_t square = SquareOf(world.PathState(x, y))) DrawCellSquare(game, square, x, y);
        }
    }
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next())
        DrawWaypoints(game, world.Units.Current().Path);
}

}  // namespace play
