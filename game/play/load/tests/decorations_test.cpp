#include "game/play/load/decorations.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "game/play/world/terrain_kinds.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

// Sprite, TileX, TileY, Angle.
using Decoration = std::tuple<int32_t, int32_t, int32_t, int32_t>;

std::vector<Decoration> Decorations(const World& world) {
    std::vector<Decoration> out;
    world.Decorations.ForEachConst(
        [&](const DecorationRecord& d) { out.emplace_back(d.Sprite, d.TileX, d.TileY, d.Angle); });
    return out;
}

// "X : 50" / "Y : 50": stripes of Sand, Wueste and Erde.
std::unique_ptr<World> Map50() {
    auto world = std::make_unique<World>();
    world->MapWidth = world->MapHeight = 51;
    const int32_t kinds[] = {SandColour, WuesteColour, ErdeColour, SteinColour};
    for (int32_t x = 1; x <= 50; ++x)
        for (int32_t y = 1; y <= 50; ++y) world->TerrainGrid(x, y) = kinds[(x / 4 + y / 7) % 4];
    return world;
}

TEST(Decorations, DrawsInOrderAndKeepsOnlyTheirGround) {
    auto world = Map50();
    rt::SeedRandom(2024);
    ScatterDecorations(*world);
    const int32_t nextDraw = rt::Random(1000000);

    // Round(51 x 51 / 25) = 104 candidates, four draws each: kind, angle, y, x.
    rt::SeedRandom(2024);
    const int32_t sprites[] = {4901, 4913, 4914, 4921};
    std::vector<Decoration> expected;
    for (int32_t i = 0; i < 104; ++i) {
        const int32_t sprite = sprites[rt::Random(3)];
        const int32_t angle = rt::Random(359);
        const int32_t y = rt::Random(47) + 2;
        const int32_t x = rt::Random(47) + 2;
        const int32_t ground = world->TerrainGrid(x, y);
        const bool sand = ground == SandColour, wueste = ground == WuesteColour;
        if (sprite == 4901 && sand) expected.push_back({sprite, x, y, angle});
        if ((sprite == 4913 || sprite == 4914) && wueste) expected.push_back({sprite, x, y, 270});
        if (sprite == 4921 && (sand || wueste)) expected.push_back({sprite, x, y, 270});
    }
    EXPECT_EQ(Decorations(*world), expected);
    EXPECT_EQ(nextDraw, rt::Random(1000000));
}

TEST(Decorations, EveryKeptDecorationLiesOnItsGround) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        auto world = Map50();
        rt::SeedRandom(seed);
        ScatterDecorations(*world);
        bool sawAngleOfPalm = false;
        for (const auto& [sprite, x, y, angle] : Decorations(*world)) {
            const int32_t ground = world->TerrainGrid(x, y);
            EXPECT_GE(x, 2);
            EXPECT_LE(x, 49);
            EXPECT_GE(y, 2);
            EXPECT_LE(y, 49);
            switch (sprite) {
                case 4901:
                    EXPECT_EQ(ground, SandColour);
                    sawAngleOfPalm |= angle != 270;
                    break;
                case 4913:
                case 4914:
                    EXPECT_EQ(ground, WuesteColour);
                    EXPECT_EQ(angle, 270);
                    break;
                case 4921:
                    EXPECT_TRUE(ground == SandColour || ground == WuesteColour);
                    EXPECT_EQ(angle, 270);
                    break;
                default:
                    ADD_FAILURE() << sprite;
            }
        }
        EXPECT_TRUE(sawAngleOfPalm) << "palms keep their random angle";
    }
}

TEST(Decorations, NothingStaysOnRockOrErde) {
    auto world = Map50();
    for (int32_t x = 0; x <= 51; ++x)
        for (int32_t y = 0; y <= 51; ++y) world->TerrainGrid(x, y) = x % 2 ? ErdeColour : SteinColour;
    ScatterDecorations(*world);
    EXPECT_TRUE(world->Decorations.Empty());
}

}  // namespace
}  // namespace play
