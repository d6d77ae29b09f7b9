#include "game/play/rules/unit_pass/unit_pass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/play/rules/units/pathfinding.h"
#include "game/play/world/path_code.h"
#include "game/testing/unit_world.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

class UnitPassTest : public testing::Test {
  protected:
    void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            w.world().GameTime += 1;
            UpdateUnits(w.world(), w.rules(), w.feedback);
        }
    }
    std::vector<std::string> Plays() const {
        std::vector<std::string> plays;
        for (const std::string& call : w.sound.Calls()) {
            if (call.rfind("Play ", 0) == 0) plays.push_back(call);
        }
        return plays;
    }

    UnitWorld w;
};

TEST_F(UnitPassTest, AMoveOrderToTheRightDrivesAsTheFormulasSay) {
    UnitRecord& u = w.AddMover(kTank, 5.5f, 5.5f, 10.5f, 5.5f);
    float x = 5.5f;
    // Frame 1: the heading 0 is unwrapped to 360, the turn starts and the unit speeds up from 0.
    Frames(1);
    EXPECT_EQ(u.Heading, 360);
    EXPECT_FLOAT_EQ(u.TurnVelocity, 0.2f);
    EXPECT_EQ(u.Speed, 2);
    EXPECT_EQ(u.X, x);
    // Open ground: the path is the destination alone, so the unit drives straight there.
    std::string destination;
    AppendCell(destination, 10, 5);
    EXPECT_EQ(u.Path, destination);
    // Frame 2: heading 360.2 drives, the turn wears down to 0.1 and is lost in the rounding, grows again.
    Frames(1);
    x += rt::CosDeg(360.2f) * 2 / 100 / 32;
    EXPECT_FLOAT_EQ(u.X, x);
    EXPECT_EQ(u.Heading, 360);
    EXPECT_FLOAT_EQ(u.TurnVelocity, 0.3f);
    EXPECT_EQ(u.Speed, 4);
    // Frame 3: heading 360.3.
    Frames(1);
    x += rt::CosDeg(360.3f) * 4 / 100 / 32;
    EXPECT_FLOAT_EQ(u.X, x);
    EXPECT_FLOAT_EQ(u.TurnVelocity, 0.4f);
    EXPECT_EQ(u.Speed, 6);
}

TEST_F(UnitPassTest, AMoverArrivesWithin8PixelsAndStops) {
    w.session.Settings.GameSpeed = 4;
    UnitRecord& u = w.AddMover(kTank, 3.5f, 4.5f, 14.5f, 12.5f);
    int32_t frames = 0;
    while (u.TargetId == 0 && frames < 1000) {
        Frames(1);
        ++frames;
        ASSERT_LE(u.Speed, u.MaxSpeed + 2 * 4);
        ASSERT_LE(std::fabs(u.TurnVelocity), u.TurnRate / 10 + 0.2f + 1e-5f);
    }
    ASSERT_EQ(u.TargetId, -1) << "still driving after " << frames << " frames";
    EXPECT_LT(std::hypot((u.X - 14.5f) * 32, (u.Y - 12.5f) * 32), 8);
    EXPECT_EQ(u.PlayerOrder, -1);
    Frames(30);
    EXPECT_EQ(u.Speed, 0);
    EXPECT_LT(std::hypot((u.X - 14.5f) * 32, (u.Y - 12.5f) * 32), 16);
}

TEST_F(UnitPassTest, AMoverFollowsThePathOfThePathSearchAroundAWall) {
    // A wall at x = 8 from the top border down to y = 15; the way round passes below it.
    for (int32_t y = 1; y <= 15; ++y) w.world().ObstacleGrid(8, y) = -1;
    std::string expected;
    ASSERT_TRUE(FindPath(w.world(), 4, 5, 12, 5, expected));
    ASSERT_GT(expected.size(), 2u);

    w.session.Settings.GameSpeed = 4;
    UnitRecord& u = w.AddMover(kInfantry, 4.5f, 5.5f, 12.5f, 5.5f);
    Frames(1);
    EXPECT_EQ(u.Path, expected);
    EXPECT_EQ(u.WaypointX, WaypointFromCode(expected[0]));
    EXPECT_EQ(u.WaypointY, WaypointFromCode(expected[1]));

    float lowest = u.Y;
    int32_t frames = 0;
    while (u.TargetId == 0 && frames < 3000) {
        Frames(1);
        ++frames;
        lowest = std::max(lowest, u.Y);
        // Round the wall's end, never through it (a turn may cut the corner cell).
        ASSERT_FALSE(rt::Floor(u.X) == 8 && u.Y < 15) << u.X << ", " << u.Y;
    }
    ASSERT_EQ(u.TargetId, -1) << "still driving after " << frames << " frames";
    EXPECT_GT(lowest, 16);
    EXPECT_LT(std::hypot((u.X - 12.5f) * 32, (u.Y - 5.5f) * 32), 16);
}

TEST_F(UnitPassTest, OnePathSearchAFrameAndItsPathIsSharedNearby) {
    // Three units bound for one cell: the first searches, the second starts within 2 cells and shares
    // its path, the third starts too far away and searches in the next frame.
    for (int32_t y = 1; y <= 15; ++y) w.world().ObstacleGrid(8, y) = -1;
    UnitRecord& first = w.AddMover(kInfantry, 4.5f, 5.5f, 12.5f, 5.5f);
    UnitRecord& near = w.AddMover(kInfantry, 6.5f, 3.5f, 12.2f, 5.9f);
    UnitRecord& far = w.AddMover(kInfantry, 1.5f, 5.5f, 12.5f, 5.5f);
    Frames(1);
    EXPECT_GT(first.Path.size(), 2u);
    EXPECT_EQ(near.Path, first.Path);
    EXPECT_EQ(far.Path, "");
    Frames(1);
    EXPECT_GT(far.Path.size(), 2u);
}

TEST_F(UnitPassTest, AnUnreachableDestinationStopsTheUnitWithSpeech) {
    // The destination is walled in.
    for (int32_t x = 11; x <= 13; ++x) {
        w.world().ObstacleGrid(x, 11) = -1;
        w.world().ObstacleGrid(x, 13) = -1;
    }
    w.world().ObstacleGrid(11, 12) = -1;
    w.world().ObstacleGrid(13, 12) = -1;
    UnitRecord& mine = w.AddMover(kTank, 3.5f, 3.5f, 12.5f, 12.5f);
    Frames(1);
    EXPECT_EQ(mine.Stance, 0);
    EXPECT_EQ(mine.TargetId, -1);
    EXPECT_EQ(Plays(), std::vector<std::string>{"Play 24"});

    // Without speech switched on the unit still stops, silently.
    w.sound.ClearCalls();
    w.session.Settings.Effekt_Sprache = -1;
    UnitRecord& again = w.AddMover(kTank, 3.5f, 3.5f, 12.5f, 12.5f);
    Frames(1);
    EXPECT_EQ(again.Stance, 0);
    EXPECT_TRUE(Plays().empty());
}

TEST_F(UnitPassTest, ADelayedUnitIsUntouchedUntilGameTimePassesItsDelay) {
    UnitRecord& u = w.AddMover(kTank, 5.5f, 5.5f, 10.5f, 5.5f);
    u.LifeState = -2;
    u.Selection = 2;
    w.world().GameTime = 7199;
    Frames(1);  // 7200: not yet past
    EXPECT_EQ(u.LifeState, -2);
    EXPECT_EQ(u.ReloadTimer, 0);
    EXPECT_EQ(u.Heading, 0);
    EXPECT_EQ(u.Path, "");
    EXPECT_TRUE(w.world().OrderMarkers.Empty());
    Frames(1);  // 7201
    EXPECT_EQ(u.LifeState, 0);
    EXPECT_EQ(u.ReloadTimer, 1);
    EXPECT_EQ(u.Heading, 360);
    EXPECT_EQ(w.world().OrderMarkers.Count(), 1u);
}

TEST_F(UnitPassTest, AKilledUnitIsGoneAfterThePassOfTheFrameAfterNext) {
    w.Add(kTank, 3.5f, 3.5f);
    UnitRecord& victim = w.Add(kTank, 6.5f, 3.5f, 2);
    w.Add(kTank, 9.5f, 3.5f);
    victim.LifeState = 1;  // the killing shot of frame F
    Frames(1);             // F
    EXPECT_EQ(victim.LifeState, 2);
    Frames(1);
    EXPECT_EQ(victim.LifeState, 3);
    // The dying still move.
    victim.Speed = 20;
    Frames(1);
    ASSERT_EQ(w.world().Units.Count(), 2u);
    std::vector<float> xs;
    w.world().Units.ForEachConst([&](const UnitRecord& u) { xs.push_back(u.X); });
    EXPECT_EQ(xs, (std::vector<float>{3.5f, 9.5f}));
    // The walk went on after the removal: the unit behind it was moved too.
    EXPECT_EQ(w.world().Units.Current().ReloadTimer, 3);
}

TEST_F(UnitPassTest, OnlyATowersRemovalRebuildsThePassabilityGrid) {
    UnitRecord& tower = w.Add(kTower, 6, 6);
    UnitRecord& tank = w.Add(kTank, 9.5f, 9.5f);
    RebuildPassabilityGrid(w.world());
    ASSERT_EQ(w.world().ObstacleGrid(6, 6), -1);
    w.world().ObstacleGrid(12, 12) = -1;  // a stale mark that only a rebuild clears
    tank.LifeState = 3;
    Frames(1);
    EXPECT_EQ(w.world().ObstacleGrid(12, 12), -1);
    tower.LifeState = 3;
    Frames(1);
    EXPECT_TRUE(w.world().Units.Empty());
    EXPECT_EQ(w.world().ObstacleGrid(6, 6), 0);
    EXPECT_EQ(w.world().ObstacleGrid(12, 12), 0);
}

// The draw that the loss report takes, for a seed.
bool ReportDrawn(uint32_t seed) {
    rt::SeedRandom(seed);
    return rt::Random(2) == 1;
}

TEST_F(UnitPassTest, TheLocalPlayerHearsOfOneUnitLossInThreeOutOfSight) {
    struct Case {
        const char* what;
        int32_t owner;
        float cameraX;
        int32_t speech;
        bool reported;
    };
    // The view of 768 pixels counts as near from -384 to 1152 on each axis; the unit's corner is at
    // 176 - 16 + CameraX.
    const Case cases[] = {
        {"far right of the view", 1, 1200, 1, true}, {"near the view", 1, 1152 - 160, 1, false},
        {"just beyond", 1, 1153 - 160, 1, true},     {"left of the view", 1, -545, 1, true},
        {"another player's", 2, 1200, 1, false},     {"speech off", 1, 1200, -1, false},
    };
    for (const Case& c : cases) {
        for (bool drawn : {false, true}) {
            uint32_t seed = 1;
            while (ReportDrawn(seed) != drawn) ++seed;
            UnitWorld fresh;
            fresh.session.Camera.CameraX = c.cameraX;
            fresh.session.Settings.Effekt_Sprache = c.speech;
            fresh.Add(kTank, 5.5f, 5.5f, c.owner).LifeState = 3;
            rt::SeedRandom(seed);
            UpdateUnits(fresh.world(), fresh.rules(), fresh.feedback);
            ASSERT_TRUE(fresh.world().Units.Empty());
            const std::vector<std::string> expected =
                c.reported && drawn ? std::vector<std::string>{"Play 84"} : std::vector<std::string>{};
            EXPECT_EQ(fresh.sound.Calls(), expected) << c.what << (drawn ? ", drawn" : "");
        }
    }
}

TEST_F(UnitPassTest, ANetworkedMachineSteersItsOwnAndTheComputersUnits) {
    World& world = w.world();
    world.LocalPlayer = 2;
    world.Players[3].AiMask = 15;
    struct Case {
        int32_t owner;
        bool steered;
    };
    const Case cases[] = {{2, true}, {3, true}, {1, false}, {4, false}, {0, false}, {9, false}, {-5, false}};
    std::vector<UnitRecord*> units;
    for (const Case& c : cases) {
        UnitRecord& u =
            w.AddMover(kTank, 3.5f, 3.5f + static_cast<float>(units.size()) * 2, 15.5f, 3.5f, c.owner);
        u.Speed = 20;
        units.push_back(&u);
    }
    Frames(1);
    for (size_t i = 0; i < units.size(); ++i) {
        const UnitRecord& u = *units[i];
        // Everyone rolls on; only the steered ones turn, speed up and plan.
        EXPECT_FLOAT_EQ(u.X, 3.5f + 20.0f / 100 / 32) << u.Owner;
        EXPECT_EQ(u.Speed, cases[i].steered ? 22 : 20) << u.Owner;
        EXPECT_EQ(u.Path.empty(), !cases[i].steered) << u.Owner;
    }
}

TEST_F(UnitPassTest, TowersStayPutAndKeepTheirCellWithoutATarget) {
    UnitRecord& tower = w.Add(kTower, 6, 6);
    tower.DestX = 9;
    tower.DestY = 2;
    w.Add(kTank, 6.5f, 6.5f + 0.25f);
    w.Add(kTank, 6.5f - 0.25f, 6.5f);
    Frames(20);
    EXPECT_EQ(tower.X, 6.5f);
    EXPECT_EQ(tower.Y, 6.5f);
    EXPECT_EQ(tower.DestX, 6.5f);
    EXPECT_EQ(tower.DestY, 6.5f);
    EXPECT_EQ(tower.Speed, 0);
    EXPECT_EQ(tower.Path, "");
    // The tanks were pushed off it.
    w.world().Units.ForEachConst([&](const UnitRecord& u) {
        if (&u == &tower) return;
        EXPECT_GE(std::hypot((u.X - 6.5f) * 32, (u.Y - 6.5f) * 32), 25) << u.X << ", " << u.Y;
    });
}

TEST_F(UnitPassTest, UnitsPlacedOnOneCellArePushedApartOverFrames) {
    w.session.Settings.GameSpeed = 4;
    // Each drives back toward the spot it was pushed from until the push limit gives it a new one.
    for (int32_t i = 0; i < 6; ++i) w.Add(kTank, 9.5f, 9.5f);
    Frames(400);
    std::vector<UnitRecord> units;
    w.world().Units.ForEachConst([&](const UnitRecord& u) { units.push_back(u); });
    for (size_t i = 0; i < units.size(); ++i) {
        for (size_t j = i + 1; j < units.size(); ++j) {
            float d = std::hypot((units[i].X - units[j].X) * 32, (units[i].Y - units[j].Y) * 32);
            EXPECT_GE(d, 30) << i << " and " << j;
        }
    }
    // They stand still again.
    for (const UnitRecord& u : units) EXPECT_EQ(u.Speed, 0);
}

TEST_F(UnitPassTest, UnitsAtTheMapEdgeKeepThePathSearchInsideTheGrid) {
    World& world = w.world();
    // Units pushed about beyond every edge of the map and of the grid, ordered to places inside and
    // outside it.
    const float places[][2] = {{0.1f, 5}, {0.1f, 5}, {-3, 7}, {19.9f, 19.9f}, {300, -50}, {-1e9f, 1e9f}};
    for (auto [x, y] : places) w.AddMover(kTank, x, y, 10.5f, 10.5f);
    w.AddMover(kTank, 10.5f, 10.5f, -40, 400);
    w.AddMover(kTank, 1.5f, 1.5f, 260, 0.5f);
    for (int32_t frame = 0; frame < 50; ++frame) {
        Frames(1);
        for (bool ok = world.PathCache.First(); ok; ok = world.PathCache.Next()) {
            const PathCacheEntry& e = world.PathCache.Current();
            for (int32_t v : {e.StartX, e.StartY, e.TargetX, e.TargetY}) {
                ASSERT_GE(v, 0);
                ASSERT_LT(v, kGridSize);
            }
        }
    }
    // Every path leads to a cell of the grid.
    world.Units.ForEachConst([](const UnitRecord& u) {
        for (char c : u.Path) {
            EXPECT_LT(CellCode(c) - 35, kGridSize);
        }
    });
    // The grid's outer ring was never opened up.
    for (int32_t i = 0; i < kGridSize; ++i) {
        EXPECT_EQ(world.ObstacleGrid(i, 0), -1);
        EXPECT_EQ(world.ObstacleGrid(0, i), -1);
        EXPECT_EQ(world.ObstacleGrid(i, kGridSize - 1), -1);
    }
}

TEST_F(UnitPassTest, SelectedUnitsShareOneMarkerPerTargetAndPerDestination) {
    struct Order {
        float type;
        float selection, targetId, destX, destY;
    };
    const Order orders[] = {
        {kTank, 2, 100500, 3, 4},       // attack marker at its destination
        {kTank, 2, 100500, 7, 8},       // the same target: no second marker
        {kHarvester, 2, 100600, 5, 5},  // a work vehicle's target shows as a move
        {kTank, 2, 0, 12.25f, 9},       // move markers by the exact destination
        {kTank, 2, 0, 12.25f, 9},      {kTank, 2, 0, 12.5f, 9},
        {kTank, 1, 0, 2, 2},   // only marked under the cursor: none
        {kTank, 2, -1, 2, 2},  // no order: none
    };
    for (const Order& o : orders) {
        UnitRecord& u = w.Add(o.type, 15.5f, 15.5f);
        u.Selection = o.selection;
        u.TargetId = o.targetId;
        u.DestX = o.destX;
        u.DestY = o.destY;
        u.Stance = 1;  // no path planning toward the far targets
    }
    w.session.Settings.F9_Wegsuche = -1;
    Frames(1);
    std::vector<std::string> markers;
    w.world().OrderMarkers.ForEachConst([&](const OrderMarkerRecord& m) {
        markers.push_back(std::to_string(m.Sprite) + " " + std::to_string(m.TileX) + " " +
                          std::to_string(m.TileY) + " " + std::to_string(m.TargetId));
    });
    EXPECT_EQ(markers,
              (std::vector<std::string>{"1501 3.000000 4.000000 100500", "1502 5.000000 5.000000 100600",
                                        "1502 12.250000 9.000000 0", "1502 12.500000 9.000000 0"}));
}

TEST_F(UnitPassTest, TheReloadClockWrapsOnceItReachesTheReloadTime) {
    w.session.Settings.GameSpeed = 4;
    UnitRecord& u = w.Add(kTank, 5.5f, 5.5f);
    u.ReloadTime = 33;
    std::vector<float> timers;
    for (int32_t i = 0; i < 10; ++i) {
        Frames(1);
        timers.push_back(u.ReloadTimer);
    }
    // 36 in the ninth frame, and back to 0 there.
    EXPECT_EQ(timers, (std::vector<float>{4, 8, 12, 16, 20, 24, 28, 32, 0, 4}));
}

}  // namespace
}  // namespace play
