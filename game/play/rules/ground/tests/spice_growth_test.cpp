#include "game/play/rules/ground/spice_growth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/play/load/floor_plates.h"
#include "game/play/rules/ground/spice_tiles.h"
#include "game/play/world/add_records.h"
#include "game/play/world/terrain_kinds.h"
#include "game/testing/recording_feedback.h"
#include "game/testing/test_objects.h"
#include "runtime/core/image.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

// A 13 x 11 map of Erde with a field of Sand; PlayerCount 0 so that no bloom starts by itself.
class SpiceGrowth : public ::testing::Test {
  protected:
    SpiceGrowth() {
        world.MapWidth = 13;
        world.MapHeight = 11;
        world.PlayerCount = 0;
        for (int32_t x = 0; x <= 12; ++x)
            for (int32_t y = 0; y <= 10; ++y) world.TerrainGrid(x, y) = ErdeColour;
        rt::SeedRandom(5);
    }

    void SandField(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        for (int32_t x = x0; x <= x1; ++x)
            for (int32_t y = y0; y <= y1; ++y) world.TerrainGrid(x, y) = SandColour;
    }
    void Build() { BuildFloorPlates(world); }
    void Bloom(int32_t x, int32_t y, int32_t timer = kBloomFrames) {
        world.Spice.BloomX = x;
        world.Spice.BloomY = y;
        world.Spice.BloomTimer = timer;
    }
    std::vector<int32_t> SpritesAt(int32_t x, int32_t y) const {
        std::vector<int32_t> sprites;
        world.FloorPlates.ForEachConst([&](const FloorPlateRecord& p) {
            if (p.TileX == x && p.TileY == y) sprites.push_back(p.Sprite);
        });
        return sprites;
    }
    int32_t BloomSounds() const {
        const std::vector<int32_t> sounds = feedback.Numbers("sound");
        return static_cast<int32_t>(std::count(sounds.begin(), sounds.end(), kBloomSound));
    }

    std::unique_ptr<World> owned = std::make_unique<World>();
    World& world = *owned;
    RecordingFeedback feedback;
};

bool IsPlainSpice(int32_t sprite) {
    return sprite >= kFirstPlainSpice && sprite <= kFirstPlainSpice + 3;
}

TEST_F(SpiceGrowth, TheBloomTimerRestartsWhileTheMapIsShortOfSpice) {
    struct Case {
        int32_t spicePlates;
        std::vector<int32_t> timers;  // after each frame
    };
    const Case cases[] = {
        {150, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
        {199, {10, 10, 10}},
        {200, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        world.FloorPlates.Clear();
        world.PlayerCount = 2;
        world.TerrainGrid(5, 5) = SpiceColour;
        // Plates of one vertex count once each.
        for (int32_t i = 0; i < c.spicePlates; ++i) AddFloorPlate(world, 2, 4631, 5, 5);
        Bloom(0, 0);
        std::set<std::pair<int32_t, int32_t>> centres;
        for (size_t f = 0; f < c.timers.size(); ++f) {
            GrowSpice(world, feedback);
            EXPECT_EQ(world.Spice.SpiceCount, c.spicePlates);
            EXPECT_EQ(world.Spice.BloomTimer, c.timers[f]) << c.spicePlates << " plates, frame " << f;
            if (world.Spice.BloomTimer == kBloomFrames) {
                EXPECT_TRUE(world.Spice.BloomX >= 0 && world.Spice.BloomX <= 13);
                EXPECT_TRUE(world.Spice.BloomY >= 0 && world.Spice.BloomY <= 11);
                centres.insert({world.Spice.BloomX, world.Spice.BloomY});
            } else {
                EXPECT_EQ(world.Spice.BloomX, 0);
                EXPECT_EQ(world.Spice.BloomY, 0);
            }
        }
        if (c.spicePlates == 150) {
            EXPECT_GT(centres.size(), 3u) << "a new centre every frame";
        }
    }
}

// The one vertex (5, 5) whose eight neighbours are all Sand, and a bloom centred d away from it.
TEST_F(SpiceGrowth, AVertexGrowsByItsDistanceFromTheBloomAndItsNeighbours) {
    struct Case {
        const char* name;
        int32_t bloomX, bloomY;
        int32_t neighbourKind;  // put at (6, 6); 0 keeps Sand
        int32_t frames;
        bool grows;
    };
    const Case cases[] = {
        {"distance 0", 5, 5, 0, 1, true},
        {"distance 5", 8, 9, 0, 200, true},
        {"distance 6", 11, 5, 0, 400, false},
        {"distance 5.4 rounds to 5", 10, 7, 0, 200, true},
        {"next to rock", 5, 5, SteinColour, 50, false},
        {"next to Erde", 5, 5, ErdeColour, 50, false},
        {"next to spice", 5, 5, SpiceColour, 1, true},
    };
    for (const Case& c : cases) {
        world.TerrainGrid.Fill(ErdeColour);
        SandField(4, 4, 6, 6);
        if (c.neighbourKind != 0) world.TerrainGrid(6, 6) = c.neighbourKind;
        Build();
        int32_t frame = 0;
        while (frame < c.frames && world.TerrainGrid(5, 5) == SandColour) {
            Bloom(c.bloomX, c.bloomY);
            GrowSpice(world, feedback);
            ++frame;
        }
        EXPECT_EQ(world.TerrainGrid(5, 5) == SpiceColour, c.grows) << c.name;
        for (int32_t x = 4; x <= 6; ++x) {
            for (int32_t y = 4; y <= 6; ++y) {
                const bool givenSpice = x == 6 && y == 6 && c.neighbourKind == SpiceColour;
                if ((x == 5 && y == 5) || givenSpice) continue;
                EXPECT_NE(world.TerrainGrid(x, y), SpiceColour) << c.name << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(SpiceGrowth, AtDistanceFiveOneFrameInElevenGrows) {
    SandField(4, 4, 6, 6);
    Build();
    int32_t grown = 0;
    constexpr int32_t kTrials = 2200;
    for (int32_t i = 0; i < kTrials; ++i) {
        world.TerrainGrid(5, 5) = SandColour;
        Bloom(8, 9, 3);
        GrowSpice(world, feedback);
        grown += world.TerrainGrid(5, 5) == SpiceColour;
    }
    EXPECT_GT(grown, kTrials / 11 * 6 / 10);
    EXPECT_LT(grown, kTrials / 11 * 14 / 10);
}

TEST_F(SpiceGrowth, AGrownVertexChangesItsFourPlatesAndRadarPixel) {
    SandField(4, 4, 6, 6);
    Build();
    Bloom(5, 5);
    GrowSpice(world, feedback);
    ASSERT_EQ(world.TerrainGrid(5, 5), SpiceColour);
    EXPECT_EQ(SpritesAt(5, 5), std::vector<int32_t>{4614}) << "all corners Sand but the top-left";
    EXPECT_EQ(SpritesAt(4, 4), std::vector<int32_t>{4611});
    EXPECT_EQ(SpritesAt(5, 4), std::vector<int32_t>{4607});
    EXPECT_EQ(SpritesAt(4, 5), std::vector<int32_t>{4613});
    // Only the grown vertex changes on the radar.
    EXPECT_EQ(feedback.Of("radar ground"),
              (std::vector<RecordingFeedback::Event>{{"radar ground", SpiceColour, 5, 5}}));
    EXPECT_EQ(world.Spice.SpiceCount, 0) << "counted before it grew";
    GrowSpice(world, feedback);
    EXPECT_EQ(world.Spice.SpiceCount, 1);
}

TEST_F(SpiceGrowth, TheBloomSoundPlaysOnlyOnTheBloomsFirstFrame) {
    struct Case {
        int32_t timer;
        bool grows;
        int32_t sounds;
    };
    const Case cases[] = {{10, true, 1}, {9, true, 0}, {10, false, 0}};
    for (const Case& c : cases) {
        world.TerrainGrid.Fill(ErdeColour);
        SandField(4, 4, 6, 6);
        Build();
        feedback.Events.clear();
        Bloom(c.grows ? 5 : 12, 5, c.timer);
        GrowSpice(world, feedback);
        EXPECT_EQ(world.TerrainGrid(5, 5) == SpiceColour, c.grows);
        EXPECT_EQ(BloomSounds(), c.sounds) << c.timer;
        EXPECT_EQ(world.Spice.SpiceGrew, 0);
    }
}

TEST_F(SpiceGrowth, PlatesOutsideTheGridAreSkipped) {
    AddFloorPlate(world, 2, 4421, -1, 5);
    AddFloorPlate(world, 2, 4421, 256, 256);
    AddFloorPlate(world, 2, 4421, 100000, -100000);
    Bloom(0, 0);
    GrowSpice(world, feedback);
    EXPECT_EQ(world.Spice.SpiceCount, 0);
}

// Vertex (5, 5) turns into spice; the plates around it are given as sprites at offsets from it.
TEST(SpiceTiles, TheCellsAroundASpiceVertexLoseItsSandBit) {
    struct Case {
        int32_t dx, dy;
        int32_t sprite;
        int32_t shown;  // 0: plain spice
    };
    const Case cases[] = {
        {0, 0, 4421, 4614},   {0, 0, 4424, 4614}, {-1, -1, 4422, 4611}, {0, -1, 4423, 4607},
        {-1, 0, 4421, 4613},  {0, 0, 4615, 4614}, {0, 0, 4603, 4602},   {-1, -1, 4612, 4608},
        {0, 0, 4601, 0},      {-1, 0, 4602, 0},   {1, 1, 4600, 0},      {1, 0, 4605, 4605},
        {-2, -2, 4421, 4421}, {0, 0, 4121, 0},    {1, 1, 4631, 4631},
    };
    rt::SeedRandom(3);
    for (const Case& c : cases) {
        auto world = std::make_unique<World>();
        AddFloorPlate(*world, 1, 4421, 9, 9);
        AddFloorPlate(*world, 2, c.sprite, 5 + c.dx, 5 + c.dy);
        AddFloorPlate(*world, 3, 4421, 1, 1);
        world->FloorPlates.First();
        ShowSpiceVertex(*world, 5, 5);
        EXPECT_EQ(world->FloorPlates.Current().Number, 1) << "the current plate stays";
        world->FloorPlates.Next();
        const int32_t shown = world->FloorPlates.Current().Sprite;
        if (c.shown == 0) {
            EXPECT_TRUE(IsPlainSpice(shown)) << c.sprite << " gave " << shown;
        } else {
            EXPECT_EQ(shown, c.shown) << c.sprite << " at " << c.dx << "," << c.dy;
        }
    }
}

TEST(SpiceTiles, ASpriteAtTheEdgeOfTheNumbersDoesNotOverflow) {
    auto world = std::make_unique<World>();
    AddFloorPlate(*world, 1, INT32_MIN, 5, 5);
    ShowSpiceVertex(*world, 5, 5);
    EXPECT_TRUE(IsPlainSpice(world->FloorPlates.Current().Sprite));
}

}  // namespace
}  // namespace play
