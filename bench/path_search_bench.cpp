// The path search against its scan-by-scan transcription on the largest maps: a perfect maze whose far
// corner lies beyond the 400 waves, a braided maze crossed successfully, and open ground.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/play/rules/units/pathfinding.h"
#include "game/play/rules/units/tests/path_test_maps.h"
#include "game/play/rules/units/tests/reference_path_search.h"

namespace {

struct Map {
    double openWalls;
    int32_t sx, sy, dx, dy;
};
// Indexed by the benchmark's argument.
const Map kMaps[] = {{0.0, 1, 1, 159, 159}, {0.2, 1, 1, 101, 97}, {1.0, 1, 1, 159, 159}};

std::unique_ptr<play::World> MakeWorld(const Map& map) {
    auto world = std::make_unique<play::World>();
    std::mt19937 rng(5);
    play::MakeMaze(*world, rng, 161, 161, map.openWalls);
    return world;
}

void BM_PathSearch(benchmark::State& state) {
    const Map& map = kMaps[state.range(0)];
    auto world = MakeWorld(map);
    std::string path;
    for (auto _ : state) {
        benchmark::DoNotOptimize(play::FindPath(*world, map.sx, map.sy, map.dx, map.dy, path));
    }
    state.counters["searches/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ReferencePathSearch(benchmark::State& state) {
    const Map& map = kMaps[state.range(0)];
    auto world = MakeWorld(map);
    std::vector<std::string> strings(play::kGridCells);
    std::string path;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            play::ReferenceFindPath(*world, map.sx, map.sy, map.dx, map.dy, path, strings));
    }
}

// 0: unreachable in a perfect maze, 1: found across a braided maze, 2: open ground.
BENCHMARK(BM_PathSearch)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferencePathSearch)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
