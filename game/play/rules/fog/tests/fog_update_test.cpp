#include "game/play/rules/fog/fog_update.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "game/play/rules/fog/fog_reveal.h"
#include "game/testing/recording_feedback.h"
#include "game/testing/test_objects.h"

namespace play {
namespace {

// Which cells a sight should have turned 0: a disc of squared radius below radiusSquared around each cell of
// a footprint, with offsets up to reach, kept inside the grid.
using CellSet = Grid<uint8_t>;

CellSet Disc(int64_t cx, int64_t cy, int32_t reach, int32_t radiusSquared, int32_t firstI, int32_t lastI,
             int32_t firstJ, int32_t lastJ) {
    CellSet cells;
    for (int64_t dx = -reach; dx <= reach; ++dx)
        for (int64_t dy = -reach; dy <= reach; ++dy) {
            if (dx * dx + dy * dy >= radiusSquared) continue;
            for (int64_t i = firstI; i <= lastI; ++i)
                for (int64_t j = firstJ; j <= lastJ; ++j) {
                    const int64_t x = cx + dx + i, y = cy + dy + j;
                    if (IsInsideGrid(x, y)) cells(static_cast<int32_t>(x), static_cast<int32_t>(y)) = 1;
                }
        }
    return cells;
}

// A unit of whole range r: offsets within 12 and below r + 1, with the cells left and above.
CellSet UnitSight(int64_t cx, int64_t cy, int32_t range) {
    return Disc(cx, cy, 12, (range + 1) * (range + 1), -1, 0, -1, 0);
}

class FogUpdate : public ::testing::Test {
  protected:
    FogUpdate() {
        world.MapWidth = 61;
        world.MapHeight = 61;
        world.LocalPlayer = 1;
        world.FogGrid.Fill(1);
    }

    RuleContext Rules() const {
        return {.Settings = settings, .Tables = tables, .View = {}, .FogPhase = fogPhase};
    }
    void Update() { UpdateFog(world, Rules(), feedback); }

    UnitRecord& Unit(float x, float y, float range, int32_t owner = 1) {
        AddTestUnit(world, 2402, x, y, owner);
        UnitRecord& u = world.Units.Current();
        u.Range = range;
        return u;
    }

    // Every cell of the grid is 0 where expected holds one and `otherwise` elsewhere.
    void ExpectSeen(const CellSet& expected, int32_t otherwise) {
        int32_t wrong = 0;
        for (int32_t y = 0; y < kGridSize; ++y)
            for (int32_t x = 0; x < kGridSize; ++x) {
                const int32_t want = expected(x, y) ? 0 : otherwise;
                if (world.FogGrid(x, y) != want && ++wrong <= 5)
                    ADD_FAILURE() << "cell " << x << "," << y << " is " << world.FogGrid(x, y) << ", not "
                                  << want;
            }
        EXPECT_EQ(wrong, 0);
    }

    // The cells the radar was told to uncover, each once.
    CellSet Uncovered() const {
        CellSet cells;
        for (const RecordingFeedback::Event& e : feedback.Of("radar uncover")) {
            EXPECT_EQ(cells(e.X, e.Y), 0) << "uncovered twice: " << e.X << "," << e.Y;
            cells(e.X, e.Y) = 1;
        }
        return cells;
    }

    game::Settings settings;
    game::Tables tables;
    int32_t fogPhase = 0;
    std::unique_ptr<World> owned = std::make_unique<World>();
    World& world = *owned;
    RecordingFeedback feedback;
};

TEST_F(FogUpdate, ARangeFiveUnitSeesTheDiscAroundItsNearestGridPointWithTheCellsLeftAndAbove) {
    Unit(20.4f, 19.6f, 5);
    Update();
    ExpectSeen(UnitSight(20, 20, 5), 1);
    // Along the row of the grid point: offsets -5 to 5, and the cell left of the first.
    for (int32_t x = 10; x <= 30; ++x) EXPECT_EQ(world.FogGrid(x, 20), x >= 14 && x <= 25 ? 0 : 1) << x;
    // sqrt(5^2 + 3^2) < 6, sqrt(5^2 + 4^2) is not.
    EXPECT_EQ(world.FogGrid(25, 23), 0);
    EXPECT_EQ(world.FogGrid(25, 24), 1);
}

TEST_F(FogUpdate, TheGridPointIsTheRoundedCentreAndTheRangeMayBeFractional) {
    const struct {
        float x, y, range;
        int64_t cx, cy;
        int32_t radiusSquared;  // (range + 1)^2 for whole ranges, else the first squared offset not reached
    } cases[] = {
        {20.5f, 21.5f, 3, 20, 22, 16},  // halves to the even neighbour
        {19.5f, 30.49f, 3, 20, 30, 16},
        {30, 30, 2.5f, 30, 30, 13},              // sqrt(12) < 3.5, sqrt(13) is not
        {30, 30, 0, 30, 30, 1},                  // the unit's own point
        {30, 30, 100, 30, 30, 2 * 12 * 12 + 1},  // no further than 12 on either axis
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " range " + std::to_string(c.range));
        world.Units.Clear();
        world.FogGrid.Fill(1);
        Unit(c.x, c.y, c.range);
        Update();
        ExpectSeen(Disc(c.cx, c.cy, 12, c.radiusSquared, -1, 0, -1, 0), 1);
    }
}

TEST_F(FogUpdate, WhatIsSeenNowTurnsExploredAndAStandingUnitKeepsItsCellsSeen) {
    UnitRecord& u = Unit(20.5f, 20.5f, 4);
    Update();
    const CellSet first = UnitSight(20, 20, 4);
    for (int32_t update = 0; update < 3; ++update) {
        Update();
        ExpectSeen(first, 1);
    }
    // Gone elsewhere: the old cells stay explored for good, and never become never-seen again.
    u.X = 40.5f;
    for (int32_t update = 0; update < 3; ++update) {
        Update();
        const CellSet now = UnitSight(40, 20, 4);
        for (int32_t y = 0; y < kGridSize; ++y)
            for (int32_t x = 0; x < kGridSize; ++x) {
                const int32_t want = now(x, y) ? 0 : first(x, y) ? -1 : 1;
                ASSERT_EQ(world.FogGrid(x, y), want) << x << "," << y << " update " << update;
            }
    }
}

TEST_F(FogUpdate, OnlyTheLocalPlayersUnitsInPlaySee) {
    const struct {
        int32_t owner, lifeState;
        bool sees;
    } cases[] = {{1, 0, true}, {1, 2, true}, {1, 3, true}, {1, -1, false}, {2, 0, false}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("owner " + std::to_string(c.owner) + " life " + std::to_string(c.lifeState));
        world.Units.Clear();
        world.FogGrid.Fill(1);
        Unit(20.5f, 20.5f, 3, c.owner).LifeState = c.lifeState;
        Update();
        ExpectSeen(c.sees ? UnitSight(20, 20, 3) : CellSet{}, 1);
    }
    // Another machine's local player sees with its own units.
    world.Units.Clear();
    world.FogGrid.Fill(1);
    Unit(20.5f, 20.5f, 3, 1);
    Unit(40.5f, 40.5f, 3, 2);
    world.LocalPlayer = 2;
    Update();
    ExpectSeen(UnitSight(40, 40, 3), 1);
}

TEST_F(FogUpdate, WithoutTheFogOfWarNothingIsRevealedButSeenCellsStillTurnExplored) {
    for (int32_t dunkel : {0, -1, 2}) {
        settings.F9_DUNKEL = dunkel;
        world.FogGrid.Fill(1);
        world.FogGrid(5, 5) = 0;
        world.FogGrid(6, 5) = -1;
        world.FogGrid(256, 256) = 0;
        Unit(20.5f, 20.5f, 3);
        Update();
        EXPECT_EQ(world.FogGrid(5, 5), -1) << dunkel;
        EXPECT_EQ(world.FogGrid(6, 5), -1) << dunkel;
        EXPECT_EQ(world.FogGrid(256, 256), -1) << dunkel;
        EXPECT_EQ(world.FogGrid(20, 20), 1) << dunkel;
    }
}

TEST_F(FogUpdate, TheRadarUncoversACellTheFirstTimeItIsSeenAndNeverDarkensIt) {
    world.FogGrid(20, 20) = -1;  // explored before the radar image was built: uncovered already
    UnitRecord& u = Unit(20.5f, 20.5f, 4);
    Update();
    const CellSet first = UnitSight(20, 20, 4);
    int32_t fresh = 0;
    for (int32_t y = 0; y < kGridSize; ++y)
        for (int32_t x = 0; x < kGridSize; ++x) fresh += first(x, y) && !(x == 20 && y == 20);
    EXPECT_EQ(static_cast<int32_t>(feedback.Of("radar uncover").size()), fresh);

    // The same cells seen again and left again uncover nothing more.
    Update();
    u.X = 40.5f;
    Update();
    const CellSet second = UnitSight(40, 20, 4);
    int32_t moreFresh = 0;
    for (int32_t y = 0; y < kGridSize; ++y)
        for (int32_t x = 0; x < kGridSize; ++x) moreFresh += second(x, y) && !first(x, y);
    EXPECT_EQ(static_cast<int32_t>(feedback.Of("radar uncover").size()), fresh + moreFresh);

    // The radar shows exactly what was ever seen: each cell uncovered once, none that was not seen.
    const CellSet uncovered = Uncovered();
    for (int32_t y = 0; y < world.MapHeight; ++y)
        for (int32_t x = 0; x < world.MapWidth; ++x)
            ASSERT_EQ(uncovered(x, y) == 1 || (x == 20 && y == 20), world.FogGrid(x, y) < 1) << x << "," << y;
}

TEST_F(FogUpdate, SightAtTheGridsEdgesStaysInsideIt) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float x, y;
        int64_t cx, cy;
    } cases[] = {
        {0.2f, 0.2f, 0, 0},   {1.5f, 255.6f, 2, 256}, {256.4f, 256.4f, 256, 256},
        {256.4f, 3, 256, 3},  {-5, -5, -5, -5},       {-13, 30, -13, 30},
        {270, 270, 270, 270}, {300, 5, 300, 5},       {nan, 30, 0, 30},  // no position counts as 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        world.Units.Clear();
        world.FogGrid.Fill(1);
        Unit(c.x, c.y, 11);
        Update();
        ExpectSeen(UnitSight(c.cx, c.cy, 11), 1);
    }
}

class BuildingSight : public FogUpdate {
  protected:
    // A building of w x h footprint cells, its top-left cell at (x, y).
    BuildingRecord& Building(float x, float y, int32_t w, int32_t h, int32_t owner = 1) {
        AddTestBuilding(world, 1200, x, y, owner);
        BuildingRecord& b = world.Buildings.Current();
        b.Width = 64 * w;
        b.Height = 64 * h;
        return b;
    }
    void Reveal() {
        world.Buildings.ForEachConst(
            [&](const BuildingRecord& b) { RevealAroundBuilding(world, Rules(), feedback, b); });
    }
};

TEST_F(BuildingSight, EightCellsAroundEveryCellOfTheFootprint) {
    const struct {
        float x, y;
        int32_t w, h;
        int64_t cx, cy;
    } cases[] = {
        {30, 30, 2, 2, 30, 30},     {30.5f, 29.5f, 1, 1, 30, 30},
        {20, 40, 3, 2, 20, 40},     {2, 3, 2, 2, 2, 3},  // beyond the top-left edge: cut off
        {255, 255, 2, 2, 255, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        world.Buildings.Clear();
        world.FogGrid.Fill(1);
        Building(c.x, c.y, c.w, c.h);
        Reveal();
        ExpectSeen(Disc(c.cx, c.cy, 7, 64, 0, c.w - 1, 0, c.h - 1), 1);
    }
}

TEST_F(BuildingSight, OnlyTheLocalPlayersBuildingsOnFogUpdateFramesWithTheFogOn) {
    const struct {
        int32_t owner, fogPhase, dunkel, lifeState;
        bool sees;
    } cases[] = {
        {1, 0, 1, 0, true},  {1, 0, 1, 2, true},   {2, 0, 1, 0, false},
        {1, 3, 1, 0, false}, {1, 0, -1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("owner " + std::to_string(c.owner) + " phase " + std::to_string(c.fogPhase));
        world.Buildings.Clear();
        world.FogGrid.Fill(1);
        fogPhase = c.fogPhase;
        settings.F9_DUNKEL = c.dunkel;
        Building(30, 30, 2, 2, c.owner).LifeState = c.lifeState;
        Reveal();
        ExpectSeen(c.sees ? Disc(30, 30, 7, 64, 0, 1, 0, 1) : CellSet{}, 1);
    }
}

TEST_F(BuildingSight, BuildingsAndUnitsUncoverTheRadarAlike) {
    Building(30, 30, 2, 2);
    Reveal();
    const CellSet uncovered = Uncovered();
    EXPECT_EQ(uncovered(30, 30), 1);
    EXPECT_EQ(uncovered(38, 30), 1);
    EXPECT_EQ(uncovered(39, 30), 0);
}

}  // namespace
}  // namespace play
