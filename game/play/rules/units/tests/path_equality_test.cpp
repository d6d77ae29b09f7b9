// The fast search against its scan-by-scan transcription: same results, same marks, and the speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/play/rules/units/pathfinding.h"
#include "game/play/rules/units/tests/path_test_maps.h"
#include "game/play/rules/units/tests/reference_path_search.h"

namespace play {
namespace {

struct SearchPair {
    std::unique_ptr<World> fast = std::make_unique<World>();
    std::unique_ptr<World> slow = std::make_unique<World>();
    std::vector<std::string> slowStrings = std::vector<std::string>(kGridCells);

    // Runs both searches on the map laid out in fast and reports the first difference.
    testing::AssertionResult Compare(const PathCase& c, bool compareStrings) {
        slow->MapWidth = fast->MapWidth;
        slow->MapHeight = fast->MapHeight;
        slow->ObstacleGrid = fast->ObstacleGrid;
        std::string fastPath, slowPath;
        bool fastFound = FindPath(*fast, c.sx, c.sy, c.dx, c.dy, fastPath);
        bool slowFound = ReferenceFindPath(*slow, c.sx, c.sy, c.dx, c.dy, slowPath, slowStrings);
        if (fastFound != slowFound)
            return testing::AssertionFailure() << "found " << fastFound << " vs " << slowFound;
        if (fastPath != slowPath) return testing::AssertionFailure() << "path differs";
        auto& a = fast->PathState.Cells;
        auto& b = slow->PathState.Cells;
        auto diff = std::mismatch(a.begin(), a.end(), b.begin());
        if (diff.first != a.end()) {
            auto cell = diff.first - a.begin();
            return testing::AssertionFailure() << "PathState(" << cell % kGridSize << ", " << cell / kGridSize
                                               << ") " << *diff.first << " vs " << *diff.second;
        }
        if (compareStrings) {
            for (int32_t y = 0; y <= std::min(fast->MapHeight, kGridSize - 1); ++y) {
                for (int32_t x = 0; x <= std::min(fast->MapWidth, kGridSize - 1); ++x) {
                    if (fast->PathStrings.Text(x, y) != slowStrings[CellIndex(x, y)]) {
                        return testing::AssertionFailure() << "PathStrings(" << x << ", " << y << ") differs";
                    }
                }
            }
        }
        return testing::AssertionSuccess();
    }
};

struct Outcomes {
    int32_t found = 0;
    int32_t exhausted = 0;  // failed with nothing left to expand
    int32_t cutOff = 0;     // failed after 400 waves with a frontier left
};

Outcomes CompareOnRandomMaps(MapKind kind, uint32_t seed, int32_t count) {
    SearchPair pair;
    std::mt19937 rng(seed);
    Outcomes outcomes;
    for (int32_t n = 0; n < count; ++n) {
        PathCase c = MakeRandomMap(*pair.fast, kind, rng, 160);
        testing::AssertionResult same = pair.Compare(c, n % 8 == 0);
        EXPECT_TRUE(same) << "map " << n << " of seed " << seed << ": " << pair.fast->MapWidth << " x "
                          << pair.fast->MapHeight << " from (" << c.sx << ", " << c.sy << ") to (" << c.dx
                          << ", " << c.dy << ")";
        if (!same) break;
        std::string path;
        if (FindPath(*pair.fast, c.sx, c.sy, c.dx, c.dy, path))
            ++outcomes.found;
        else if (std::count(pair.fast->PathState.Cells.begin(), pair.fast->PathState.Cells.end(), 2) > 1)
            ++outcomes.cutOff;
        else
            ++outcomes.exhausted;
    }
    return outcomes;
}

// Each kind of map must give enough of each outcome for the comparison to mean something.
TEST(PathSearchEquality, OpenGround) {
    Outcomes o = CompareOnRandomMaps(MapKind::Open, 11, 800);
    EXPECT_GT(o.found, 600);
    EXPECT_GT(o.exhausted, 10);
}
TEST(PathSearchEquality, ScatteredObstacles) {
    Outcomes o = CompareOnRandomMaps(MapKind::Scattered, 12, 1200);
    EXPECT_GT(o.found, 600);
    EXPECT_GT(o.exhausted, 120);
}
TEST(PathSearchEquality, Mazes) {
    Outcomes o = CompareOnRandomMaps(MapKind::Maze, 13, 800);
    EXPECT_GT(o.found, 300);
    EXPECT_GT(o.exhausted, 10);
    EXPECT_GT(o.cutOff, 60);
}
TEST(PathSearchEquality, RawGridsWithOpenBordersAndCellsOffTheMap) {
    Outcomes o = CompareOnRandomMaps(MapKind::Raw, 14, 400);
    EXPECT_GT(o.found, 40);
    EXPECT_GT(o.exhausted, 150);
}

template <class F>
double BestSeconds(int32_t runs, F&& search) {
    double best = 1e9;
    for (int32_t r = 0; r < runs; ++r) {
        auto t0 = std::chrono::steady_clock::now();
        search();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

TEST(PathSearchSpeed, AtLeastTwentyTimesFasterOnTheLargestMaze) {
    struct MazeCase {
        const char* name;
        double openWalls;
        PathCase c;
        bool found;
    };
    // Corner to corner of a perfect maze lies far beyond 400 waves; across a braided one it is found.
    const MazeCase cases[] = {{"unreachable", 0.0, {1, 1, 159, 159}, false},
                              {"found", 0.2, {1, 1, 101, 97}, true}};
    SearchPair pair;
    for (const MazeCase& m : cases) {
        std::mt19937 rng(5);
        MakeMaze(*pair.fast, rng, 161, 161, m.openWalls);
        ASSERT_TRUE(pair.Compare(m.c, false)) << m.name;
        std::string path;
        ASSERT_EQ(FindPath(*pair.fast, m.c.sx, m.c.sy, m.c.dx, m.c.dy, path), m.found) << m.name;
        double slow = BestSeconds(3, [&] {
            ReferenceFindPath(*pair.slow, m.c.sx, m.c.sy, m.c.dx, m.c.dy, path, pair.slowStrings);
        });
        double fast = BestSeconds(20, [&] { FindPath(*pair.fast, m.c.sx, m.c.sy, m.c.dx, m.c.dy, path); });
        EXPECT_GE(slow / fast, 20.0) << m.name << ": reference " << slow * 1e3 << " ms, search " << fast * 1e3
                                     << " ms";
        RecordProperty(std::string("speedup_") + m.name, static_cast<int>(slow / fast));
    }
}

}  // namespace
}  // namespace play
