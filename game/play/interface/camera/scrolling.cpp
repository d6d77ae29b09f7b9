#include "game/play/interface/camera/scrolling.h"

#include "game/input/keys.h"

namespace play {
namespace {

constexpr int32_t kScrollPixels = 8;  // world pixels a frame for each step of the setting Scroll
constexpr int32_t kDesignWidth = 1024;
constexpr int32_t kDesignHeight = 768;

}  // namespace

void ScrollCamera(game::Session& game) {
    const auto& held = game.InputState.Snapshot.KeyDown;
    const game::Cursor& cursor = game.Cursor;
    game::Camera& camera = game.Camera;
    const auto step = static_cast<float>(game.Settings.Scroll * kScrollPixels);
    if (cursor.MouseX <= 0 || held[game::kLeft]) camera.CameraX += step;
    if (cursor.MouseX >= kDesignWidth || held[game::kRight]) camera.CameraX -= step;
    if (cursor.MouseY <= 0 || held[game::kUp]) camera.CameraY += step;
    if (cursor.MouseY >= kDesignHeight || held[game::kDown]) camera.CameraY -= step;
}

}  // namespace play
