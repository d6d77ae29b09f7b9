#include "game/play/rules/ground/spice_growth.h"

#include "game/common/distance.h"
#include "game/play/rules/direct_forms.h"
#include "game/play/rules/ground/rock_pushout.h"
#include "game/play/rules/ground/spice_tiles.h"
#include "game/play/world/terrain_kinds.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kBloomReach = 5;

bool IsSandOrSpice(int32_t terrain) {
    return terrain == SandColour || terrain == SpiceColour;
}

// A sand vertex grows only inside a field of sand and spice; the grid's outer ring has no full neighbourhood.
bool CanGrow(const World& world, int32_t x, int32_t y) {
    if (x < 1 || y < 1 || x > kGridSize - 2 || y > kGridSize - 2) return false;
    if (world.TerrainGrid(x, y) != SandColour) return false;
    for (int32_t ny = y - 1; ny <= y + 1; ++ny) {
        for (int32_t nx = x - 1; nx <= x + 1; ++nx) {
            if (!IsSandOrSpice(world.TerrainGrid(nx, ny))) return false;
        }
    }
    return true;
}

bool BloomReaches(const SpiceState& spice, int32_t x, int32_t y) {
    const int32_t d = rt::Round(game::Distance(x, y, spice.BloomX, spice.BloomY));
    return d <= kBloomReach && rt::Random(2 * d) == 0;
}

void GrowVertex(World& world, Feedback& feedback, int32_t x, int32_t y) {
    world.TerrainGrid(x, y) = SpiceColour;
    world.Spice.SpiceGrew = 1;
    ShowSpiceVertex(world, x, y);
    feedback.RadarGround(x, y, SpiceColour);
}

// The units by cell for the rock push-out, made at the frame's first rock plate.
struct RockUnits {
    UnitCells* Cells = nullptr;
    bool Indexed = false;

    UnitCells* For(World& world) {
        if (DirectForms()) return nullptr;
        if (!Indexed) {
            thread_local UnitCells cells;
            cells.Build(world);
            Cells = &cells;
            Indexed = true;
        }
        return Cells;
    }
};

void VisitPlate(World& world, Feedback& feedback, const FloorPlateRecord& plate, RockUnits& units) {
    SpiceState& spice = world.Spice;
    const int32_t x = plate.TileX;
    const int32_t y = plate.TileY;
    if (IsInsideGrid(x, y)) {
        if (world.TerrainGrid(x, y) == SpiceColour) spice.SpiceCount += 1;
        if (spice.BloomTimer > 0 && CanGrow(world, x, y) && BloomReaches(spice, x, y))
            GrowVertex(world, feedback, x, y);
    }
    if (IsRockTile(plate.Sprite)) PushOffRock(world, plate, units.For(world));
}

}  // namespace

void GrowSpice(World& world, Feedback& feedback) {
    SpiceState& spice = world.Spice;
    spice.SpiceCount = 0;
    RockUnits units;
    for (bool ok = world.FloorPlates.First(); ok; ok = world.FloorPlates.Next())
        VisitPlate(world, feedback, world.FloorPlates.Current(), units);
    if (spice.BloomTimer == kBloomFrames && spice.SpiceGrew == 1) feedback.Sound(kBloomSound);
    if (spice.BloomTimer > 0) spice.BloomTimer -= 1;
    if (int64_t{spice.SpiceCount} < int64_t{world.PlayerCount} * kSpicePerPlayer)
        spice.BloomTimer = kBloomFrames;
    if (spice.BloomTimer == kBloomFrames) {
        spice.BloomX = rt::Random(world.MapWidth);
        spice.BloomY = rt::Random(world.MapHeight);
    }
    spice.SpiceGrew = 0;
}

}  // namespace play
