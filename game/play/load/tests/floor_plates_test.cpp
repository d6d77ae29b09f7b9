#include "game/play/load/floor_plates.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "game/play/world/terrain_kinds.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t E = ErdeColour, S = SandColour, W = WuesteColour, R = SteinColour, P = SpiceColour;

std::vector<FloorPlateRecord> Plates(const World& world) {
    std::vector<FloorPlateRecord> plates;
    world.FloorPlates.ForEachConst([&](const FloorPlateRecord& p) { plates.push_back(p); });
    return plates;
}

std::vector<int32_t> Sprites(const World& world) {
    std::vector<int32_t> sprites;
    for (const FloorPlateRecord& p : Plates(world)) sprites.push_back(p.Sprite);
    return sprites;
}

// A world of one cell (1, 1) with the corners top-left, top-right, bottom-right, bottom-left.
std::unique_ptr<World> OneCell(std::array<int32_t, 4> corners) {
    auto world = std::make_unique<World>();
    world->MapWidth = world->MapHeight = 3;
    world->TerrainGrid(1, 1) = corners[0];
    world->TerrainGrid(2, 1) = corners[1];
    world->TerrainGrid(2, 2) = corners[2];
    world->TerrainGrid(1, 2) = corners[3];
    return world;
}

TEST(FloorPlates, TransitionsByPairAndCornerMask) {
    struct Case {
        std::array<int32_t, 4> corners;
        std::vector<int32_t> sprites;
    };
    const Case cases[] = {
        {{E, E, S, S}, {4103}},              // Erde on the top corners
        {{E, S, W, W}, {4101, 4201, 4402}},  // three kinds: one plate per pair, in pair order
        {{S, P, P, P}, {4601}},
        {{P, S, S, S}, {4614}},
        {{W, R, R, W}, {4709}},
        {{R, E, R, E}, {4310}},
        {{S, W, R, E}, {4108, 4208, 4308, 4401, 4501, 4702}},  // Erde, Sand and Wueste each count in the mask
    };
    for (const Case& c : cases) {
        auto world = OneCell(c.corners);
        BuildFloorPlates(*world);
        EXPECT_EQ(Sprites(*world), c.sprites);
        for (const FloorPlateRecord& p : Plates(*world)) {
            EXPECT_EQ(p.Number, 2);
            EXPECT_EQ(p.TileX, 1);
            EXPECT_EQ(p.TileY, 1);
        }
    }
}

TEST(FloorPlates, PlainCellsTakeTheTopLeftKindWithARandomVariant) {
    struct Case {
        std::array<int32_t, 4> corners;
        int32_t firstTile;
    };
    const Case cases[] = {
        {{S, S, S, S}, 4421}, {{E, E, E, E}, 4121}, {{W, W, W, W}, 4231},
        {{R, R, R, R}, 4331}, {{P, P, P, P}, 4631}, {{E, P, P, E}, 4121},  // Erde and Spice form no pair
        {{P, P, E, P}, 4631},
    };
    for (const Case& c : cases) {
        auto world = OneCell(c.corners);
        rt::SeedRandom(11);
        BuildFloorPlates(*world);
        rt::SeedRandom(11);
        const int32_t variant = rt::Random(3);
        EXPECT_EQ(Sprites(*world), std::vector<int32_t>{c.firstTile + variant});
    }
}

TEST(FloorPlates, NumbersCountCellsXOuterFromTwo) {
    auto world = std::make_unique<World>();
    world->MapWidth = world->MapHeight = 51;
    for (int32_t x = 1; x <= 50; ++x)
        for (int32_t y = 1; y <= 50; ++y) world->TerrainGrid(x, y) = (x + y) % 7 == 0 ? E : S;
    BuildFloorPlates(*world);

    std::vector<FloorPlateRecord> plates = Plates(*world);
    ASSERT_FALSE(plates.empty());
    EXPECT_EQ(plates.front().Number, 2);
    EXPECT_EQ(plates.front().TileX, 1);
    EXPECT_EQ(plates.front().TileY, 1);
    int32_t cells = 0, previous = 0;
    for (const FloorPlateRecord& p : plates) {
        EXPECT_EQ(p.Number, (p.TileX - 1) * 49 + p.TileY + 1);
        EXPECT_GE(p.Number, previous);  // cell order, x outer
        cells += p.Number != previous;
        previous = p.Number;
        if (p.TileX == 2 && p.TileY == 1) {
            EXPECT_EQ(p.Number, 51);
        }
    }
    EXPECT_EQ(cells, 49 * 49);
    EXPECT_EQ(plates.back().TileX, 49);
    EXPECT_EQ(plates.back().TileY, 49);
}

TEST(FloorPlates, RandomVariantsAreDrawnInCellOrder) {
    auto world = std::make_unique<World>();
    world->MapWidth = 6;
    world->MapHeight = 5;
    for (int32_t x = 1; x <= 5; ++x)
        for (int32_t y = 1; y <= 4; ++y) world->TerrainGrid(x, y) = x == 5 ? E : S;
    rt::SeedRandom(3);
    BuildFloorPlates(*world);
    const int32_t drawnAfter = rt::Random(1000000);

    // One draw per plain cell, none for the transitions (Erde on the right-hand corners: mask 2 + 4).
    rt::SeedRandom(3);
    std::vector<int32_t> expected;
    for (int32_t x = 1; x <= 4; ++x)
        for (int32_t y = 1; y <= 3; ++y) expected.push_back(x == 4 ? 4106 : 4421 + rt::Random(3));
    EXPECT_EQ(Sprites(*world), expected);
    EXPECT_EQ(drawnAfter, rt::Random(1000000));
}

TEST(FloorPlates, GroundOfNoKindGetsNoPlateButKeepsTheNumbering) {
    auto world = std::make_unique<World>();
    world->MapWidth = 3;
    world->MapHeight = 4;
    world->TerrainGrid(1, 2) = world->TerrainGrid(2, 2) = world->TerrainGrid(1, 3) =
        world->TerrainGrid(2, 3) = S;
    BuildFloorPlates(*world);
    std::vector<FloorPlateRecord> plates = Plates(*world);
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0].Number, 3);
    EXPECT_EQ(plates[0].TileY, 2);
}

TEST(FloorPlates, SizesBeyondTheGridStayInside) {
    auto world = std::make_unique<World>();
    world->MapWidth = world->MapHeight = 100000;
    BuildFloorPlates(*world);  // ground of no kind everywhere: nothing to add, nothing read outside
    EXPECT_TRUE(world->FloorPlates.Empty());
    world->MapWidth = world->MapHeight = -5;
    BuildFloorPlates(*world);
    EXPECT_TRUE(world->FloorPlates.Empty());
}

}  // namespace
}  // namespace play
