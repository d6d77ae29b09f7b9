// The game's start-up to the end of loading, headless. "Program" runs the built ZORVAK from a copy of the
// installation image until the flip that shows the finished loading screen (SDL and the screen included);
// the others time the picture and sound catalogues alone, on the recording screen and the mixer.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "bench/image_copy.h"
#include "game/assets/graphics_catalogue.h"
#include "game/assets/sound_catalogue.h"
#include "game/shell/startup/display_setup.h"
#include "game/state/game.h"
#include "runtime/core/harness.h"
#include "runtime/core/process.h"
#include "runtime/media/mixer_sound.h"
#include "runtime/media/recording_screen.h"

namespace {

// The flip of the finished loading screen: 0 percent, the pictures' 49 steps, the sounds' 6, 100 percent.
constexpr const char* kLoadedFlip = "57";

void Headless() {
    rt::harness::Settings settings;
    settings.headless = true;
    rt::harness::SetForTests(settings);
}

void BM_StartUpProgram(benchmark::State& state) {
    bench::ImageCopy image(ZORVAK_BENCH_IMAGE);
    ::setenv("ZORVAK_HEADLESS", "1", 1);
    ::setenv("ZORVAK_EXIT_AFTER", kLoadedFlip, 1);
    for (auto _ : state) {
        const rt::StartResult run = rt::StartProgram(image.Program(), {}, /*wait=*/true, /*hidden=*/true);
        if (!run.started || run.exitCode != 0) state.SkipWithError("the game did not end orderly");
    }
}
BENCHMARK(BM_StartUpProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_LoadAllGraphics(benchmark::State& state) {
    bench::ImageCopy image(ZORVAK_BENCH_IMAGE);
    Headless();
    for (auto _ : state) {
        rt::RecordingScreen screen;
        game::Game game;
        game.Display = shell::DisplayForResolution(3);
        game.Screen = &screen;
        game::LoadAllGraphics(game);
    }
}
BENCHMARK(BM_LoadAllGraphics)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_LoadAllSounds(benchmark::State& state) {
    bench::ImageCopy image(ZORVAK_BENCH_IMAGE);
    Headless();
    for (auto _ : state) {
        rt::RecordingScreen screen;
        const std::unique_ptr<rt::SoundSystem> sound = rt::CreateMixerSound();
        if (!sound) {
            state.SkipWithError("no audio device");
            break;
        }
        game::Game game;
        game.Screen = &screen;
        game.Sound = sound.get();
        game::LoadAllSounds(game);
    }
}
BENCHMARK(BM_LoadAllSounds)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
