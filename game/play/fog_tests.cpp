#include "game/play/fog_tests.h"

namespace play {
namespace {

template <class Seen>
bool AnyOf3x3(const game::Game& game, int32_t x, int32_t y, Seen seen) {
    if (game.Settings.F9_DUNKEL != 1) return true;
    const Grid<int32_t>& fog = game.World->FogGrid;
    for (int64_t cy = int64_t{y} - 1; cy <= int64_t{y} + 1; ++cy) {
        for (int64_t cx = int64_t{x} - 1; cx <= int64_t{x} + 1; ++cx) {
            if (IsInsideGrid(cx, cy) && seen(fog(static_cast<int32_t>(cx), static_cast<int32_t>(cy))))
                return true;
        }
    }
    return false;
}

}  // namespace

bool IsExplored3x3(const game::Game& game, int32_t x, int32_t y) {
    return AnyOf3x3(game, x, y, [](int32_t cell) { return cell < 1; });
}

bool IsVisible3x3(const game::Game& game, int32_t x, int32_t y) {
    return AnyOf3x3(game, x, y, [](int32_t cell) { return cell == 0; });
}

}  // namespace play
