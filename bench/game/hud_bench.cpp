// The running game's interface on SDL's offscreen screen with the installation's pictures: a 160 x 160 map
// with 1000 tanks and 200 buildings, 0 or 300 of the tanks selected (their list, 300 stance and sell
// panels) and the radar on. A frame's time is the interface's drawing until the renderer has finished it;
// showing the frame is not timed. BM_Bars draws only the interface's two full pictures (the top bar and the
// sidebar), BM_EmptyFrame nothing, for the differences.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bench_map.h"
#include "bench/image_copy.h"
#include "game/assets/pictures.h"
#include "game/play/interface/sidebar/hud.h"
#include "game/play/load/map_loader.h"
#include "game/play/world/add_records.h"
#include "game/shell/startup/layers.h"
#include "game/shell/startup/startup.h"
#include "game/state/game.h"
#include "mapfile/map_file.h"
#include "runtime/core/harness.h"

namespace {

constexpr int32_t kUnits = 1000;
constexpr int32_t kBuildingRows = 10;  // of 20 solar cells each

mapfile::MapFile BenchMap() {
    mapfile::MapFile map = bench::LargestMap();
    for (int32_t row = 0; row < kBuildingRows; ++row)
        for (int32_t i = 0; i < 20; ++i)
            map.Objects.push_back({"1100", std::to_string(4 + 7 * i), std::to_string(4 + 15 * row),
                                   row % 2 == 0 ? "1" : "2", ""});
    bench::AddTanks(map, kUnits);
    return map;
}

struct BenchGame {
    BenchGame(benchmark::State& state, int64_t selection) : image(ZORVAK_BENCH_IMAGE) {
        rt::harness::Settings hooks;
        hooks.headless = true;
        hooks.fast = true;
        rt::harness::SetForTests(hooks);
        shell::StartUp(*game, shell::SdlLayers());
        game->World->LocalPlayer = 1;
        if (!mapfile::WriteMap("KARTEN\\Sofortkampf\\Leistung.karte", BenchMap()) ||
            !play::LoadSkirmishMap(*game, "Leistung")) {
            state.SkipWithError("the map did not load");
            return;
        }
        play::World& world = *game->World;
        world.RadarAvailable = 1;
        world.Players[1].Energy = 10;
        world.InfoMessages.Clear();
        int64_t selected = 0;
        for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
            play::UnitRecord& u = world.Units.Current();
            if (u.Owner == 1 && selected < selection) {
                u.Selection = 2;
                ++selected;
            }
        }
        game->Cursor.MouseX = 300;
        game->Cursor.MouseY = 300;
        loaded = selected == selection && world.Buildings.Count() == 200 && world.Units.Count() == kUnits;
        if (!loaded) state.SkipWithError("the map lacks objects");
    }
    bench::ImageCopy image;
    std::unique_ptr<game::Game> game = std::make_unique<game::Game>();
    bool loaded = false;
};

void ShowUntimed(benchmark::State& state, rt::Screen& screen) {
    state.PauseTiming();
    screen.Flip();
    state.ResumeTiming();
}

void BM_HudFrame(benchmark::State& state) {
    BenchGame bench(state, state.range(0));
    if (!bench.loaded) return;
    game::Game& game = *bench.game;
    for (auto _ : state) {
        // A line in the ticker, so that no hints come.
        if (game.World->InfoMessages.Empty()) play::AddInfoMessage(*game.World, "Spice");
        play::DrawInterface(game);
        game.Screen->FinishRendering();
        ShowUntimed(state, *game.Screen);
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_EmptyFrame(benchmark::State& state) {
    BenchGame bench(state, 0);
    if (!bench.loaded) return;
    for (auto _ : state) {
        bench.game->Screen->FinishRendering();
        ShowUntimed(state, *bench.game->Screen);
    }
}

BENCHMARK(BM_HudFrame)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
void BM_Bars(benchmark::State& state) {
    BenchGame bench(state, 0);
    if (!bench.loaded) return;
    rt::Screen& screen = *bench.game->Screen;
    for (auto _ : state) {
        screen.SetSprite3DSize(game::kTopBar, 768, 32);
        screen.DrawSprite3D(game::kTopBar, 0, 0, 255);
        screen.SetSprite3DSize(game::kSidebar, 256, 768);
        screen.DrawSprite3D(game::kSidebar, 768, 0, 255);
        screen.FinishRendering();
        ShowUntimed(state, screen);
    }
}

BENCHMARK(BM_Bars)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
