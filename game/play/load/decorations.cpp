#include "game/play/load/decorations.h"

#include <array>

#include "game/play/world/add_records.h"
#include "game/play/world/terrain_kinds.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr std::array<int32_t, 4> kDecorationSprites = {4901, 4913, 4914, 4921};

}  // namespace

void ScatterDecorations(World& world) {
    const int32_t count = rt::Round(static_cast<double>(world.MapWidth) * world.MapHeight / 25.0);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t sprite = kDecorationSprites[rt::Random(3)];
        const int32_t angle = rt::Random(359);
        const int32_t y = rt::Random(world.MapHeight - 4) + 2;
        const int32_t x = rt::Random(world.MapWidth - 4) + 2;
        AddDecoration(world, sprite, x, y, angle);

        const int32_t ground = IsInsideGrid(x, y) ? world.TerrainGrid(x, y) : 0;
        bool keep = false;
        switch (sprite) {
            case 4901:
                keep = ground == SandColour;
                break;
            case 4913:
            case 4914:
                keep = ground == WuesteColour;
                break;
            default:
                keep = ground == SandColour || ground == WuesteColour;
                break;
        }
        if (!keep)
            world.Decorations.DeleteCurrent();
        else if (sprite != 4901)
            world.Decorations.Current().Angle = 270;
    }
}

}  // namespace play
