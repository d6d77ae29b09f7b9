#include "game/play/rules/ground/spice_tiles.h"

#include "runtime/core/numbers.h"

namespace play {
namespace {

// The plate's corner bit that vertex (x, y) is, 0 when the plate's cell does not touch it.
int32_t CornerBit(const FloorPlateRecord& p, int32_t x, int32_t y) {
    if (p.TileX == x - 1 && p.TileY == y - 1) return 4;
    if (p.TileX == x && p.TileY == y - 1) return 8;
    if (p.TileX == x && p.TileY == y) return 1;
    if (p.TileX == x - 1 && p.TileY == y) return 2;
    return 0;
}

bool IsPlainSand(int64_t sprite) {
    return sprite >= kFirstPlainSand && sprite <= kFirstPlainSand + 3;
}

bool IsSpiceTransition(int64_t sprite) {
    return sprite >= kSpiceTileSet + 1 && sprite <= kSpiceTileSet + 14;
}

int32_t PlainSpice() {
    return kFirstPlainSpice + rt::Random(3);
}

}  // namespace

void ShowSpiceVertex(World& world, int32_t x, int32_t y) {
    rt::KeepCurrent keep(world.FloorPlates);
    for (bool ok = world.FloorPlates.First(); ok; ok = world.FloorPlates.Next()) {
        FloorPlateRecord& p = world.FloorPlates.Current();
        if (const int32_t bit = CornerBit(p, x, y)) {
            // Wide: a sprite number from outside must not overflow.
            int64_t sprite = IsPlainSand(p.Sprite) ? kAllSandSpiceTile : p.Sprite;
            sprite -= bit;
            p.Sprite = IsSpiceTransition(sprite) ? static_cast<int32_t>(sprite) : PlainSpice();
        }
        if (p.Sprite == kSpiceTileSet) p.Sprite = PlainSpice();
    }
}

}  // namespace play
