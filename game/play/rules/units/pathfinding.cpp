#include "game/play/rules/units/pathfinding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "game/play/rules/units/unit_stops.h"
#include "game/play/world/add_records.h"
#include "game/play/world/path_code.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kMaxWaves = 400;

// PathState values.
constexpr int32_t kBlocked = -1;
constexpr int32_t kFree = 0;
constexpr int32_t kExpanded = 1;
constexpr int32_t kFrontier = 2;
constexpr int32_t kReached = 3;

constexpr int32_t kUp = -kGridSize;
constexpr int32_t kDown = kGridSize;
constexpr int32_t kLeft = -1;
constexpr int32_t kRight = 1;

// Straight neighbours in the order they are tried.
constexpr int32_t kStraight[4] = {kUp, kRight, kDown, kLeft};

// Diagonal neighbours in the order they are tried, each with the two cells that touch both it and the
// frontier cell by an edge.
struct Diagonal {
    int32_t step, sideA, sideB;
};
constexpr Diagonal kDiagonals[4] = {{kUp + kLeft, kUp, kLeft},
                                    {kUp + kRight, kUp, kRight},
                                    {kDown + kRight, kDown, kRight},
                                    {kDown + kLeft, kDown, kLeft}};

// The search keeps its frontier and the cells reached in the current wave as cell lists, so a wave
// costs only the cells it touches. Kept between searches to allocate nothing per frame; each list has
// room for every cell and one more, for the branch-free appends below.
struct Scratch {
    std::vector<int32_t> frontier = std::vector<int32_t>(kGridCells + 1);
    std::vector<int32_t> reached = std::vector<int32_t>(kGridCells + 1);
    std::string cells;  // every cell of a found path
};
Scratch& SearchScratch() {
    thread_local Scratch scratch;
    return scratch;
}

// The waves visit rows 1 .. MapHeight - 1 and columns 1 .. MapWidth - 1 of the map, in that order; the
// neighbours of those cells must stay inside the grid.
struct ScanArea {
    int32_t lastX, lastY;
    bool Contains(int32_t cell) const {
        int32_t x = cell % kGridSize;
        int32_t y = cell / kGridSize;
        return x >= 1 && x <= lastX && y >= 1 && y <= lastY;
    }
};

// Appends the cells that are not the middle of a straight run. The start cell and the cell just before
// the destination are never kept.
void AppendTurns(const std::string& cells, std::string& kept) {
    size_t count = cells.size() / 2;
    for (size_t i = 1; i + 2 < count; ++i) {
        int32_t x0 = CellCode(cells[2 * i - 2]), y0 = CellCode(cells[2 * i - 1]);
        int32_t x1 = CellCode(cells[2 * i]), y1 = CellCode(cells[2 * i + 1]);
        int32_t x2 = CellCode(cells[2 * i + 2]), y2 = CellCode(cells[2 * i + 3]);
        if (x0 + x2 - 2 * x1 != 0 || y0 + y2 - 2 * y1 != 0) kept.append(cells, 2 * i, 2);
    }
}

}  // namespace

void BeginPathFrame(World& world) {
    world.PathCache.Clear();
    world.PathSearchDone = false;
}

void ResetPathSearch(World& world) {
    world.PathStrings.Clear();
    world.PathState.Fill(kBlocked);
    FillInnerArea(world.PathState, world.MapWidth, world.MapHeight, kFree);
}

bool FindPath(World& world, int32_t sx, int32_t sy, int32_t dx, int32_t dy, std::string& path) {
    world.PathSearchDone = true;
    sx = ClampToGrid(sx);
    sy = ClampToGrid(sy);
    dx = ClampToGrid(dx);
    dy = ClampToGrid(dy);
    const int32_t start = CellIndex(sx, sy);
    const int32_t dest = CellIndex(dx, dy);
    const ScanArea area{std::min(world.MapWidth - 1, kGridSize - 2),
                        std::min(world.MapHeight - 1, kGridSize - 2)};

    world.PathState.Cells = world.ObstacleGrid.Cells;
    world.PathStrings.Clear(dest);
    int32_t* state = world.PathState.Cells.data();
    state[start] = kFrontier;

    Scratch& scratch = SearchScratch();
    int32_t* frontier = scratch.frontier.data();
    int32_t* reached = scratch.reached.data();
    int32_t* from = world.PathStrings.From.data();
    int32_t frontierCount = 0;
    if (area.Contains(start)) frontier[frontierCount++] = start;

    bool touched = false;
    bool found = false;
    // Once the frontier is empty every further wave would change nothing. The cells of a maze are free
    // or blocked at random, so the cell tests below avoid branches where they can.
    for (int32_t wave = 0; wave < kMaxWaves && frontierCount > 0; ++wave) {
        int32_t reachedCount = 0;
        bool destListed = false;
        // The destination may be entered more than once in a wave and is listed once.
        auto enterDestination = [&](int32_t f) {
            state[dest] = kReached;
            world.PathStrings.DestinationFrom = f;
            if (!destListed) reached[reachedCount++] = dest;
            destListed = true;
        };
        auto enterIf = [&](bool enter, int32_t cell, int32_t f, int32_t old) {
            state[cell] = enter ? kReached : old;
            from[cell] = enter ? f : from[cell];
            reached[reachedCount] = cell;
            reachedCount += enter ? 1 : 0;
        };

        // Entering the destination again and again lets the last frontier cell beside it win.
        for (int32_t k = 0; k < frontierCount; ++k) {
            int32_t f = frontier[k];
            for (int32_t step : kStraight) {
                int32_t n = f + step;
                if (n == dest) {
                    enterDestination(f);
                    continue;
                }
                int32_t old = state[n];
                enterIf(old == kFree, n, f, old);
                touched |= old == kBlocked;
            }
        }
        // A diagonal step needs a cell reached in this wave at one of its sides, so it never squeezes
        // between two blocked cells; a blocked destination is entered without that rule.
        for (int32_t k = 0; k < frontierCount; ++k) {
            int32_t f = frontier[k];
            state[f] = kExpanded;
            for (const Diagonal& d : kDiagonals) {
                int32_t m = f + d.step;
                int32_t old = state[m];
                bool corner = (state[f + d.sideA] == kReached) | (state[f + d.sideB] == kReached);
                if (m == dest) {
                    if ((old == kFree && corner) || old == kBlocked) enterDestination(f);
                    continue;
                }
                enterIf((old == kFree) & corner, m, f, old);
            }
        }

        // The cells reached in this wave become the next frontier in scan order; the scan stops at the
        // destination, so the cells after it stay marked as reached.
        std::sort(reached, reached + reachedCount);
        found = area.Contains(dest) && state[dest] == kReached;
        frontierCount = 0;
        for (int32_t k = 0; k < reachedCount; ++k) {
            int32_t c = reached[k];
            if (found && c >= dest) break;
            if (!area.Contains(c)) continue;
            state[c] = kFrontier;
            frontier[frontierCount++] = c;
        }
        if (found) break;
    }
    if (!found) return false;

    // Without a blocked cell beside any frontier cell the way is open: drive straight to the destination.
    path.clear();
    if (touched) {
        scratch.cells.clear();
        world.PathStrings.AppendDestinationPath(scratch.cells);
        AppendTurns(scratch.cells, path);
    }
    AppendCell(path, dx, dy);
    return true;
}

int32_t PlanPath(World& world, UnitRecord& unit, int32_t pathSearch) {
    if (pathSearch != 1 || !(unit.Type < 1050 || unit.Type > 1060)) return 0;
    float ex = unit.DestX - unit.X;
    float ey = unit.DestY - unit.Y;
    int32_t distT = rt::Round(std::sqrt(ex * ex + ey * ey));
    if (!((unit.Stance != kStanceHolding && unit.Range < static_cast<float>(distT)) || unit.TargetId == 0))
        return 0;

    const int32_t sx = ClampToGrid(rt::Floor(unit.X));
    const int32_t sy = ClampToGrid(rt::Floor(unit.Y));
    const int32_t dx = ClampToGrid(rt::Floor(unit.DestX));
    const int32_t dy = ClampToGrid(rt::Floor(unit.DestY));

    // A later matching entry overwrites an earlier one.
    for (bool ok = world.PathCache.First(); ok; ok = world.PathCache.Next()) {
        const PathCacheEntry& e = world.PathCache.Current();
        if (!e.Path.empty() && std::abs(int64_t{e.StartX} - sx) < 3 && std::abs(int64_t{e.StartY} - sy) < 3 &&
            e.TargetX == dx && e.TargetY == dy) {
            unit.Path = e.Path;
        }
    }

    int32_t speech = 0;
    if ((dx != sx || dy != sy) && !world.PathSearchDone && unit.Path.empty()) {
        if (FindPath(world, sx, sy, dx, dy, unit.Path)) {
            // The walk above left the last entry current, so the entry is appended.
            AddPathCacheEntry(world, sx, sy, dx, dy, unit.Path);
        } else {
            if (unit.Owner == world.LocalPlayer) speech = unit.TargetId > 0 ? 28 : 24;
            unit.Stance = kStancePassive;
            HaltUnit(unit);
        }
    }

    if (unit.Path.size() > 2) {
        unit.WaypointX = WaypointFromCode(unit.Path[0]);
        unit.WaypointY = WaypointFromCode(unit.Path[1]);
    }
    return speech;
}

}  // namespace play
