// The game's start-up to the end of loading, headless. "Program" runs the built ZORVAK from a copy of the
// installation image until the flip that shows the finished loading screen (SDL and the screen included);
// the others time the picture and sound catalogues alone, on the recording screen and the mixer.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "game/game.h"
#include "game/shell/display_setup.h"
#include "game/shell/graphics_catalogue.h"
#include "game/shell/sound_catalogue.h"
#include "runtime/core/harness.h"
#include "runtime/core/paths.h"
#include "runtime/core/process.h"
#include "runtime/media/mixer_sound.h"
#include "runtime/media/recording_screen.h"

namespace {
namespace fs = std::filesystem;

// The flip of the finished loading screen: 0 percent, the pictures' 49 steps, the sounds' 6, 100 percent.
constexpr const char* kLoadedFlip = "57";

// A copy of the image, so the runs write into a folder of their own; it is the program folder too.
class ImageCopy {
  public:
    ImageCopy() {
        std::string pattern = (fs::temp_directory_path() / "zorvak-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder_ = pattern + "/";
        fs::copy(ZORVAK_BENCH_IMAGE, folder_ + "ZORVAK", fs::copy_options::recursive);
        rt::SetProgramFolderForTests(folder_ + "ZORVAK/DATEN/");
    }
    ~ImageCopy() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string Program() const { return folder_ + "ZORVAK/DATEN/ZORVAK"; }

  private:
    std::string folder_;
};

void Headless() {
    rt::harness::Settings settings;
    settings.headless = true;
    rt::harness::SetForTests(settings);
}

void BM_StartUpProgram(benchmark::State& state) {
    ImageCopy image;
    ::setenv("ZORVAK_HEADLESS", "1", 1);
    ::setenv("ZORVAK_EXIT_AFTER", kLoadedFlip, 1);
    for (auto _ : state) {
        const rt::StartResult run = rt::StartProgram(image.Program(), {}, /*wait=*/true, /*hidden=*/true);
        if (!run.started || run.exitCode != 0) state.SkipWithError("the game did not end orderly");
    }
}
BENCHMARK(BM_StartUpProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_LoadAllGraphics(benchmark::State& state) {
    ImageCopy image;
    Headless();
    for (auto _ : state) {
        rt::RecordingScreen screen;
        game::Game game;
        game.Display = shell::DisplayForResolution(3);
        game.Screen = &screen;
        shell::LoadAllGraphics(game);
    }
}
BENCHMARK(BM_LoadAllGraphics)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_LoadAllSounds(benchmark::State& state) {
    ImageCopy image;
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
        shell::LoadAllSounds(game);
    }
}
BENCHMARK(BM_LoadAllSounds)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
