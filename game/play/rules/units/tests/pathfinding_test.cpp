#include "game/play/rules/units/pathfinding.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/play/rules/ground/passability.h"
#include "game/play/world/add_records.h"
#include "game/play/world/path_code.h"

namespace play {
namespace {

std::string Cells(std::initializer_list<std::pair<int32_t, int32_t>> cells) {
    std::string s;
    for (auto [x, y] : cells) AppendCell(s, x, y);
    return s;
}

class PathfindingTest : public testing::Test {
  protected:
    // An open map with the map file's X and Y.
    void OpenMap(int32_t x, int32_t y) {
        world->MapWidth = x + 1;
        world->MapHeight = y + 1;
        RebuildPassabilityGrid(*world);
    }
    void Block(int32_t x, int32_t y) { world->ObstacleGrid(x, y) = -1; }
    // Everything blocked but the given cells.
    void OnlyFree(std::initializer_list<std::pair<int32_t, int32_t>> cells) {
        world->ObstacleGrid.Fill(-1);
        for (auto [x, y] : cells) world->ObstacleGrid(x, y) = 0;
    }
    bool Find(int32_t sx, int32_t sy, int32_t dx, int32_t dy) {
        return FindPath(*world, sx, sy, dx, dy, path);
    }

    // A fighting unit of player 1 on a move order.
    static UnitRecord Mover(float x, float y, float destX, float destY) {
        UnitRecord u;
        u.Type = 2101;
        u.Owner = 1;
        u.X = x;
        u.Y = y;
        u.DestX = destX;
        u.DestY = destY;
        u.WaypointX = x;
        u.WaypointY = y;
        u.Range = 3;
        u.Stance = 2;
        u.TargetId = 0;
        u.TurnVelocity = 1.5f;
        return u;
    }

    std::unique_ptr<World> world = std::make_unique<World>();
    std::string path;
};

TEST_F(PathfindingTest, MarksOfASmallSearch) {
    OpenMap(4, 4);  // free cells 1 to 3
    ASSERT_TRUE(Find(1, 1, 3, 3));
    // Wave 1 reaches (2,1), (1,2) and diagonally (2,2); wave 2 reaches the destination from (2,2).
    const int32_t expected[5][5] = {
        {-1, -1, -1, -1, -1}, {-1, 1, 1, 2, -1}, {-1, 1, 1, 2, -1}, {-1, 2, 2, 3, -1}, {-1, -1, -1, -1, -1}};
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(world->PathState(x, y), expected[y][x]) << x << ", " << y;
    }
    EXPECT_EQ(world->PathStrings.Text(3, 3), Cells({{1, 1}, {2, 2}}));
    EXPECT_EQ(world->PathStrings.Text(3, 1), Cells({{1, 1}, {2, 1}}));
    EXPECT_EQ(world->PathStrings.Text(1, 1), "");
    EXPECT_EQ(path, Cells({{3, 3}}));
    EXPECT_TRUE(world->PathSearchDone);
}

TEST_F(PathfindingTest, CellsAfterTheDestinationInScanOrderStayReached) {
    OpenMap(6, 4);
    ASSERT_TRUE(Find(3, 1, 2, 2));
    EXPECT_EQ(world->PathState(3, 1), 1);
    EXPECT_EQ(world->PathState(2, 1), 2);
    EXPECT_EQ(world->PathState(4, 1), 2);
    EXPECT_EQ(world->PathState(2, 2), 3);  // the destination
    EXPECT_EQ(world->PathState(3, 2), 3);
    EXPECT_EQ(world->PathState(4, 2), 3);
    EXPECT_EQ(world->PathState(2, 3), 0);
}

TEST_F(PathfindingTest, OpenGroundAwayFromTheBorderGivesTheDestinationAlone) {
    OpenMap(40, 40);
    ASSERT_TRUE(Find(20, 20, 26, 23));
    EXPECT_EQ(path, Cells({{26, 23}}));
    // Near the border a frontier cell sees the blocked border, and the path keeps its turns.
    ASSERT_TRUE(Find(1, 1, 7, 4));
    EXPECT_GT(path.size(), 2u);
    EXPECT_EQ(path.substr(path.size() - 2), Cells({{7, 4}}));
}

TEST_F(PathfindingTest, BlockedDestinationIsEnteredFromAStraightNeighbour) {
    OpenMap(40, 40);
    Block(20, 10);  // a building cell, as pursuit chooses for a building target
    ASSERT_TRUE(Find(10, 10, 20, 10));
    std::string chain = world->PathStrings.Text(20, 10);
    EXPECT_EQ(chain.substr(chain.size() - 2), Cells({{19, 10}}));
}

TEST_F(PathfindingTest, BlockedDestinationIsEnteredDiagonallyWithoutTheCornerRule) {
    OpenMap(40, 40);
    for (auto [x, y] : {std::pair{20, 20}, {19, 20}, {21, 20}, {20, 19}, {20, 21}}) Block(x, y);
    ASSERT_TRUE(Find(15, 15, 20, 20));
    std::string chain = world->PathStrings.Text(20, 20);
    EXPECT_EQ(chain.substr(chain.size() - 2), Cells({{19, 19}}));
}

TEST_F(PathfindingTest, NoDiagonalStepBetweenTwoCellsTouchingAtACorner) {
    OpenMap(40, 40);
    Block(10, 10);
    Block(11, 11);
    ASSERT_TRUE(Find(10, 11, 11, 10));
    std::string chain = world->PathStrings.Text(11, 10);
    EXPECT_GT(chain.size(), 2u);  // not entered from the start directly
    EXPECT_NE(chain.substr(chain.size() - 2), Cells({{10, 11}}));

    // A diagonal line of such cells across the map cannot be passed at all.
    OpenMap(30, 30);
    for (int32_t i = 1; i <= 29; ++i) Block(i, 30 - i);
    EXPECT_FALSE(Find(3, 3, 27, 27));
}

TEST_F(PathfindingTest, CorridorKeepsOnlyTurningCellsAndNeverTheCellBeforeTheDestination) {
    OpenMap(20, 20);
    // Down from (2,2) to (2,10), then right to (12,10).
    std::vector<std::pair<int32_t, int32_t>> corridor;
    for (int32_t y = 2; y <= 10; ++y) corridor.emplace_back(2, y);
    for (int32_t x = 3; x <= 12; ++x) corridor.emplace_back(x, 10);
    world->ObstacleGrid.Fill(-1);
    for (auto [x, y] : corridor) world->ObstacleGrid(x, y) = 0;
    ASSERT_TRUE(Find(2, 2, 12, 10));
    // The corner is cut diagonally from (2,9) to (3,10): both ends of the cut are turns.
    EXPECT_EQ(path, Cells({{2, 9}, {3, 10}, {12, 10}}));

    // The turn right before the destination is not a waypoint.
    OnlyFree({{2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 5}});
    ASSERT_TRUE(Find(2, 2, 3, 5));
    EXPECT_EQ(world->PathStrings.Text(3, 5), Cells({{2, 2}, {2, 3}, {2, 4}}));
    EXPECT_EQ(path, Cells({{3, 5}}));
}

TEST_F(PathfindingTest, UnreachableDestinationFailsOnceNothingIsLeftToExpand) {
    OpenMap(40, 40);
    for (int32_t x = 29; x <= 31; ++x) {
        for (int32_t y = 29; y <= 31; ++y) Block(x, y);
    }
    world->ObstacleGrid(30, 30) = 0;  // enclosed
    path = "untouched";
    EXPECT_FALSE(Find(5, 5, 30, 30));
    EXPECT_EQ(path, "untouched");
    EXPECT_EQ(world->PathState(30, 30), 0);
    EXPECT_EQ(world->PathState(5, 5), 1);
    EXPECT_EQ(world->PathState(35, 35), 1);
}

TEST_F(PathfindingTest, CellsOffTheGridAreClamped) {
    OpenMap(40, 40);
    world->LocalPlayer = 1;
    UnitRecord u = Mover(-40, 5.5f, 300, 1e9f);
    u.TargetId = 100010;
    EXPECT_EQ(PlanPath(*world, u, 1), 28);
    EXPECT_EQ(world->PathState(0, 5), 2);  // the clamped start lies off the scanned area
    // A map wider than the grid: the scans stop one cell short of the grid's edge.
    world->MapWidth = 400;
    world->MapHeight = 400;
    world->ObstacleGrid.Fill(0);
    EXPECT_FALSE(Find(250, 5, 300, 5));
    EXPECT_EQ(world->PathState(255, 5), 1);
    EXPECT_EQ(world->PathState(256, 5), 3);  // entered from (255, 5), never scanned
}

TEST_F(PathfindingTest, ResetPathSearchLeavesTheFreeAreaZero) {
    OpenMap(10, 8);
    ASSERT_TRUE(Find(1, 1, 9, 7));
    ResetPathSearch(*world);
    for (int32_t y = 0; y <= 10; ++y) {
        for (int32_t x = 0; x <= 12; ++x) {
            bool inner = x >= 1 && x <= 9 && y >= 1 && y <= 7;
            EXPECT_EQ(world->PathState(x, y), inner ? 0 : -1) << x << ", " << y;
            EXPECT_EQ(world->PathStrings.Text(x, y), "");
        }
    }
}

TEST_F(PathfindingTest, PlanPathSearchesAndSetsTheWaypoint) {
    OpenMap(40, 40);
    for (int32_t y = 1; y <= 30; ++y) Block(10, y);  // a wall to go round
    UnitRecord u = Mover(5.5f, 5.5f, 15.5f, 5.5f);
    BeginPathFrame(*world);
    EXPECT_EQ(PlanPath(*world, u, 1), 0);
    ASSERT_GT(u.Path.size(), 2u);
    EXPECT_EQ(u.Path.substr(u.Path.size() - 2), Cells({{15, 5}}));
    EXPECT_FLOAT_EQ(u.WaypointX, CellCode(u.Path[0]) - 34.5f);
    EXPECT_FLOAT_EQ(u.WaypointY, CellCode(u.Path[1]) - 34.5f);
    ASSERT_EQ(world->PathCache.Count(), 1u);
    world->PathCache.First();
    const PathCacheEntry& e = world->PathCache.Current();
    EXPECT_EQ((std::vector<int32_t>{e.StartX, e.StartY, e.TargetX, e.TargetY}),
              (std::vector<int32_t>{5, 5, 15, 5}));
    EXPECT_EQ(e.Path, u.Path);
}

TEST_F(PathfindingTest, PlanPathGate) {
    OpenMap(40, 40);
    struct Case {
        const char* name;
        float type;
        int32_t stance;
        float targetId;
        float destX;  // from x 5.5; the range is 3
        int32_t pathSearch;
        bool plans;
    };
    const Case cases[] = {
        {"move order", 2101, 2, 0, 20.5f, 1, true},
        {"move order within range", 2101, 2, 0, 7.5f, 1, true},
        {"target out of range", 2101, 2, 100010, 20.5f, 1, true},
        {"target within range", 2101, 2, 100010, 8.5f, 1, false},  // distance 3 is not beyond range 3
        {"stance 1, target out of range", 2101, 1, 100010, 20.5f, 1, false},
        {"stance 1, move order", 2101, 1, 0, 20.5f, 1, true},
        {"no target, out of range", 2001, 3, -1, 20.5f, 1, true},
        {"tower", 1054, 0, 0, 20.5f, 1, false},
        {"type 1050", 1050, 2, 0, 20.5f, 1, false},
        {"type 1060", 1060, 2, 0, 20.5f, 1, false},
        {"path search off", 2101, 2, 0, 20.5f, -1, false},
        {"destination in its own cell", 2101, 2, 0, 5.9f, 1, false},
    };
    for (const Case& c : cases) {
        UnitRecord u = Mover(5.5f, 5.5f, c.destX, 5.5f);
        u.Type = c.type;
        u.Stance = c.stance;
        u.TargetId = c.targetId;
        BeginPathFrame(*world);
        PlanPath(*world, u, c.pathSearch);
        EXPECT_EQ(world->PathSearchDone, c.plans) << c.name;
        EXPECT_EQ(!u.Path.empty(), c.plans) << c.name;
    }
}

TEST_F(PathfindingTest, WaypointIsRefreshedOnlyWhenPlanningRunsAndThePathHasAWaypoint) {
    OpenMap(40, 40);
    const std::string twoWaypoints = Cells({{8, 9}, {20, 5}});
    for (int32_t pathSearch : {1, -1}) {
        UnitRecord u = Mover(5.5f, 5.5f, 20.5f, 5.5f);
        u.Path = twoWaypoints;
        BeginPathFrame(*world);
        PlanPath(*world, u, pathSearch);
        EXPECT_FALSE(world->PathSearchDone);  // the unit has a path
        EXPECT_EQ(u.Path, twoWaypoints);
        EXPECT_FLOAT_EQ(u.WaypointX, pathSearch == 1 ? 8.5f : 5.5f);
        EXPECT_FLOAT_EQ(u.WaypointY, pathSearch == 1 ? 9.5f : 5.5f);
    }
    // The destination alone is no waypoint.
    UnitRecord u = Mover(5.5f, 5.5f, 20.5f, 5.5f);
    u.Path = Cells({{20, 5}});
    PlanPath(*world, u, 1);
    EXPECT_FLOAT_EQ(u.WaypointX, 5.5f);
}

TEST_F(PathfindingTest, CachedPathsAreReusedByUnitsStartingNearTheSameCell) {
    OpenMap(40, 40);
    BeginPathFrame(*world);
    AddPathCacheEntry(*world, 5, 5, 20, 5, Cells({{9, 9}, {20, 5}}));
    AddPathCacheEntry(*world, 5, 5, 20, 5, "");                        // empty: ignored
    AddPathCacheEntry(*world, 7, 3, 20, 5, Cells({{8, 8}, {20, 5}}));  // later match wins
    AddPathCacheEntry(*world, 5, 5, 20, 6, Cells({{1, 1}, {20, 6}}));  // other destination
    world->PathSearchDone = true;
    struct Case {
        float x, y;
        std::string path;
    };
    const Case cases[] = {
        {5.5f, 5.5f, Cells({{8, 8}, {20, 5}})},
        {3.2f, 7.9f, Cells({{9, 9}, {20, 5}})},
        {9.5f, 1.5f, Cells({{8, 8}, {20, 5}})},
        {2.9f, 5.5f, ""},  // cell 2 is 3 away from 5
        {5.5f, 8.0f, ""},
    };
    for (const Case& c : cases) {
        UnitRecord u = Mover(c.x, c.y, 20.5f, 5.5f);
        u.Path = Cells({{30, 30}, {20, 5}});  // replaced by a cached path
        if (c.path.empty()) u.Path.clear();
        PlanPath(*world, u, 1);
        EXPECT_EQ(u.Path, c.path) << c.x << ", " << c.y;
    }
}

TEST_F(PathfindingTest, TenUnitsToOneDestinationShareOneSearchPerFrame) {
    OpenMap(60, 60);
    for (int32_t y = 1; y <= 40; ++y) Block(30, y);
    // Starts: three near (10,10), three near (10,20), four far apart.
    const std::pair<float, float> starts[10] = {{10.5f, 10.5f}, {12.5f, 12.5f}, {8.5f, 11.5f}, {10.5f, 20.5f},
                                                {11.5f, 21.5f}, {13.5f, 10.5f}, {9.5f, 22.5f}, {40.5f, 50.5f},
                                                {20.5f, 30.5f}, {5.5f, 5.5f}};
    for (auto [x, y] : starts) world->Units.Add(Mover(x, y, 45.5f, 10.5f));
    auto frame = [&] {
        BeginPathFrame(*world);
        std::vector<std::string> paths;
        for (bool ok = world->Units.First(); ok; ok = world->Units.Next()) {
            PlanPath(*world, world->Units.Current(), 1);
            paths.push_back(world->Units.Current().Path);
        }
        return paths;
    };
    auto withPath = [](const std::vector<std::string>& paths) {
        std::vector<int32_t> units;
        for (size_t i = 0; i < paths.size(); ++i) {
            if (!paths[i].empty()) units.push_back(static_cast<int32_t>(i));
        }
        return units;
    };
    // Frame 1: unit 0 searches; 1 and 2 start within 2 cells of it and take its path, 5 is 3 cells away.
    std::vector<std::string> paths = frame();
    EXPECT_EQ(withPath(paths), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(paths[1], paths[0]);
    EXPECT_EQ(paths[2], paths[0]);
    // Frame 2: unit 3 searches and 4 and 6 take its path; then one search a frame.
    paths = frame();
    EXPECT_EQ(withPath(paths), (std::vector<int32_t>{0, 1, 2, 3, 4, 6}));
    EXPECT_EQ(paths[4], paths[3]);
    EXPECT_EQ(paths[6], paths[3]);
    EXPECT_NE(paths[3], paths[0]);
    EXPECT_EQ(withPath(frame()), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(withPath(frame()), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(PathfindingTest, FailedSearchMakesTheUnitPassiveAndHaltsIt) {
    OpenMap(40, 40);
    for (int32_t x = 29; x <= 31; ++x) {
        for (int32_t y = 29; y <= 31; ++y) Block(x, y);
    }
    world->ObstacleGrid(30, 30) = 0;
    world->LocalPlayer = 1;
    struct Case {
        int32_t owner;
        float targetId;
        int32_t speech;
    };
    for (const Case& c : {Case{1, 100010, 28}, Case{1, 0, 24}, Case{1, -1, 24}, Case{2, 100010, 0}}) {
        UnitRecord u = Mover(5.5f, 5.5f, 30.5f, 30.5f);
        u.Owner = c.owner;
        u.TargetId = c.targetId;
        u.PlayerOrder = 1;
        BeginPathFrame(*world);
        EXPECT_EQ(PlanPath(*world, u, 1), c.speech);
        EXPECT_EQ(u.Stance, 0);
        EXPECT_EQ(u.TargetId, -1);
        EXPECT_EQ(u.PlayerOrder, -1);
        EXPECT_EQ(u.TurnVelocity, 0);
        EXPECT_EQ(u.DestX, 5.5f);
        EXPECT_EQ(u.DestY, 5.5f);
        EXPECT_EQ(u.WaypointX, 5.5f);
        EXPECT_TRUE(u.Path.empty());
        EXPECT_TRUE(world->PathCache.Empty());
    }
}

}  // namespace
}  // namespace play
