// The headless game loop on the largest map, 160 x 160 cells in patches of every ground, for 200, 1000 and
// 2000 tanks that are sent to random places every 300 frames: frames/s of the loop head and the whole
// frame body, the ground drawn on SDL's offscreen screen with the installation's pictures.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "bench/bench_map.h"
#include "bench/headless_game.h"
#include "bench/image_copy.h"
#include "bench/unit_orders.h"
#include "game/play/load/map_loader.h"
#include "game/play/loop/frame_body.h"
#include "game/play/loop/loop_head.h"
#include "game/state/game.h"
#include "mapfile/map_file.h"

namespace {

constexpr int32_t kNewOrdersEvery = 300;

// Patches of the five grounds, so the cells at their borders carry transition plates.
mapfile::MapFile BenchMap(int64_t units) {
    mapfile::MapFile map = bench::LargestMap();
    for (int32_t x = 0; x < bench::kMapSide; ++x)
        for (int32_t y = 0; y < bench::kMapSide; ++y)
            mapfile::SetGroundCode(map, x, y, 1 + (x / 12 * 7 + y / 9 * 3) % 5);
    bench::AddTanks(map, units);
    return map;
}

void BM_GameLoop(benchmark::State& state) {
    bench::ImageCopy image(ZORVAK_BENCH_IMAGE);
    const std::unique_ptr<game::Game> game = bench::StartHeadlessGame();
    // Nothing of the map would be seen without the fog update; show it all.
    game->Settings.F9_DUNKEL = -1;
    game->Settings.GameSpeed = 4;
    game->World->LocalPlayer = 1;
    if (!mapfile::WriteMap("KARTEN\\Sofortkampf\\Leistung.karte", BenchMap(state.range(0))) ||
        !play::LoadSkirmishMap(*game, "Leistung")) {
        state.SkipWithError("the map did not load");
        return;
    }
    std::mt19937 rng(7);
    bench::SendEveryone(*game->World, rng);

    int64_t frame = 0;
    for (auto _ : state) {
        if (++frame % kNewOrdersEvery == 0) {
            state.PauseTiming();
            bench::SendEveryone(*game->World, rng);
            state.ResumeTiming();
        }
        game->Loop.GameFrame += 1;
        play::RunLoopHead(*game);
        benchmark::DoNotOptimize(play::RunFrameBody(*game));
        // A frame counts once the renderer has finished it.
        game->Screen->FinishRendering();
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["plates"] = static_cast<double>(game->World->FloorPlates.Count());
}

BENCHMARK(BM_GameLoop)
    ->Arg(200)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);

}  // namespace
