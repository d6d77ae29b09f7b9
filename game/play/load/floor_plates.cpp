#include "game/play/load/floor_plates.h"

#include <algorithm>
#include <array>

#include "game/play/world/add_records.h"
#include "game/play/world/terrain_kinds.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

// A tile set: base + corner mask of the first kind is the transition tile.
struct TilePair {
    int32_t Base;
    int32_t First;
    int32_t Second;
};

constexpr std::array<TilePair, 7> kTilePairs = {{
    {4100, ErdeColour, SandColour},
    {4200, ErdeColour, WuesteColour},
    {4300, ErdeColour, SteinColour},
    {4400, SandColour, WuesteColour},
    {4500, SandColour, SteinColour},
    {4600, SandColour, SpiceColour},
    {4700, WuesteColour, SteinColour},
}};

// The first of the four plain tiles of a kind; 0 for ground of no kind, which gets no plate.
int32_t FirstPlainTile(int32_t kind) {
    switch (kind) {
        case ErdeColour:
            return 4121;
        case SandColour:
            return 4421;
        case WuesteColour:
            return 4231;
        case SteinColour:
            return 4331;
        case SpiceColour:
            return 4631;
        default:
            return 0;
    }
}

}  // namespace

void BuildFloorPlates(World& world) {
    world.FloorPlates.Clear();
    const Grid<int32_t>& ground = world.TerrainGrid;
    // The corners of the last cell must lie inside the grid.
    const int32_t lastX = std::min(world.MapWidth - 2, kGridSize - 2);
    const int32_t lastY = std::min(world.MapHeight - 2, kGridSize - 2);
    int32_t number = 1;
    for (int32_t x = 1; x <= lastX; ++x) {
        for (int32_t y = 1; y <= lastY; ++y) {
            ++number;
            // Clockwise from the top left; corner i is bit i of the mask.
            const std::array<int32_t, 4> corners = {ground(x, y), ground(x + 1, y), ground(x + 1, y + 1),
                                                    ground(x, y + 1)};
            bool transition = false;
            for (const TilePair& pair : kTilePairs) {
                int32_t mask = 0;
                bool hasSecond = false;
                for (int32_t i = 0; i < 4; ++i) {
                    if (corners[i] == pair.First) mask |= 1 << i;
                    if (corners[i] == pair.Second) hasSecond = true;
                }
                if (mask == 0 || !hasSecond) continue;
                AddFloorPlate(world, number, pair.Base + mask, x, y);
                transition = true;
            }
            if (transition) continue;
            if (int32_t plain = FirstPlainTile(corners[0]))
                AddFloorPlate(world, number, plain + rt::Random(3), x, y);
        }
    }
}

}  // namespace play
