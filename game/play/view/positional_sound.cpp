#include "game/play/view/positional_sound.h"

#include "game/common/distance.h"
#include "runtime/core/numbers.h"

namespace play {

rt::Point CursorPoint(const game::Session& game) {
    const float zoom = game.Display.Zoom;
    const auto x = static_cast<float>(rt::Round(static_cast<float>(game.Cursor.MouseX) / zoom));
    const auto y = static_cast<float>(rt::Round(static_cast<float>(game.Cursor.MouseY) / zoom));
    return {rt::Round(x - game.Camera.CameraX), rt::Round(y - game.Camera.CameraY)};
}

int32_t DistanceVolume(const game::Session& game, int32_t x, int32_t y) {
    const rt::Point listener = CursorPoint(game);
    return 100 - rt::Round(game::Distance(listener.x, listener.y, x, y) * 0.1);
}

void PlayMapSound(game::Session& game, int32_t n, int32_t x, int32_t y) {
    if (game.Sound == nullptr) return;
    rt::SoundSystem& sound = *game.Sound;
    sound.Play(n);
    sound.SetBalance(n, 0);
    if (game.Settings.F9_2D_Sound == 1) sound.SetVolume(n, DistanceVolume(game, x, y));
}

}  // namespace play
