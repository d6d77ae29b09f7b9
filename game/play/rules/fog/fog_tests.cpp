#include "game/play/rules/fog/fog_tests.h"

namespace play {
namespace {

bool IsExplored(int32_t cell) {
    return cell < 1;
}
bool IsSeenNow(int32_t cell) {
    return cell == 0;
}

// Any cell from (x - before, y - before) to (x + after, y + after) that the fog grid holds.
template <bool (*Seen)(int32_t)>
bool AnyOfBlock(const World& world, const game::Settings& settings, int32_t x, int32_t y, int32_t before,
                int32_t after) {
    if (settings.F9_DUNKEL != 1) return true;
    const Grid<int32_t>& fog = world.FogGrid;
    for (int64_t cy = int64_t{y} - before; cy <= int64_t{y} + after; ++cy) {
        for (int64_t cx = int64_t{x} - before; cx <= int64_t{x} + after; ++cx) {
            if (IsInsideGrid(cx, cy) && Seen(fog(static_cast<int32_t>(cx), static_cast<int32_t>(cy))))
                return true;
        }
    }
    return false;
}

}  // namespace

bool IsExplored6x6(const World& world, const game::Settings& settings, int32_t x, int32_t y) {
    return AnyOfBlock<IsExplored>(world, settings, x, y, 2, 3);
}

bool IsExplored3x3(const World& world, const game::Settings& settings, int32_t x, int32_t y) {
    return AnyOfBlock<IsExplored>(world, settings, x, y, 1, 1);
}

bool IsVisible3x3(const World& world, const game::Settings& settings, int32_t x, int32_t y) {
    return AnyOfBlock<IsSeenNow>(world, settings, x, y, 1, 1);
}

}  // namespace play
