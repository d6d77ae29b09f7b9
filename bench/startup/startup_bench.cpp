// The game's start-up, headless. "Program" runs the built ZORVAK from a copy of the installation image until
// the flip that shows the first menu frame (SDL, the screen, loading and the menus' set-up included); its
// configuration jumps to the menus as after a change of the resolution, since the intro and story are shown
// at their own pace. The others time the picture and sound catalogues alone, on the recording screen and
// the mixer.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "bench/image_copy.h"
#include "game/assets/graphics_catalogue.h"
#include "game/assets/sound_catalogue.h"
#include "game/shell/startup/display_setup.h"
#include "game/state/game.h"
#include "runtime/core/files.h"
#include "runtime/core/harness.h"
#include "runtime/core/process.h"
#include "runtime/media/mixer_sound.h"
#include "runtime/media/recording_screen.h"

namespace {

// The loading screen's flips (0 percent, the pictures' 49 steps, the sounds' 6, 100 percent), the cleared
// screen, then the first menu frame.
constexpr const char* kFirstMenuFlip = "59";
// "Sprung = 1": start in the resolution menu, without the intro and story.
constexpr const char* kConfiguration = "[ EXE-Einstellungen ]\r\nSprung = 1\r\n";

void Headless() {
    rt::harness::Settings settings;
    settings.headless = true;
    rt::harness::SetForTests(settings);
}

void BM_StartUpProgram(benchmark::State& state) {
    bench::ImageCopy image(ZORVAK_BENCH_IMAGE);
    ::setenv("ZORVAK_HEADLESS", "1", 1);
    ::setenv("ZORVAK_EXIT_AFTER", kFirstMenuFlip, 1);
    for (auto _ : state) {
        state.PauseTiming();
        rt::WriteFileAtomically("Konfigurationen.ini", kConfiguration);
        state.ResumeTiming();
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
