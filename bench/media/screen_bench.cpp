// One map-view frame: 576 terrain tiles and 1000 rotated, translucent sprites, then the flip. llvmpipe
// renders lazily, so the "Finished" runs wait for the renderer each frame; "EmptyFinished" is that wait
// alone.
#include <benchmark/benchmark.h>

#include "runtime/core/harness.h"
#include "runtime/media/sdl_screen.h"

namespace {

constexpr int32_t kTile = 4101;
constexpr int32_t kUnit = 2402;

void FillPicture(rt::Screen& screen, int32_t n, int32_t size, uint32_t seed) {
    screen.CreatePicture(n, size, size);
    rt::Image& image = *screen.EditPicture(n);
    for (size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * seed);
    screen.CreateSprite3D(n);
}

std::unique_ptr<rt::Screen> OpenScreen() {
    rt::harness::Settings settings = rt::harness::Get();
    settings.headless = true;
    rt::harness::SetForTests(settings);
    std::unique_ptr<rt::Screen> screen = rt::CreateSdlScreen();
    if (!screen || !screen->Open(1024, 768, 32, rt::ScreenKind::Window)) return nullptr;
    FillPicture(*screen, kTile, 64, 2654435761u);
    FillPicture(*screen, kUnit, 64, 40503u);
    screen->SetSprite3DSize(kTile, 33, 33);
    screen->SetFiltering(true);
    return screen;
}

void DrawMapView(rt::Screen& screen, int32_t spin) {
    screen.Begin3DFrame();
    for (int32_t y = 0; y < 24; ++y)
        for (int32_t x = 0; x < 24; ++x) screen.DrawSprite3D(kTile, x * 32, y * 32, 255);
    for (int32_t i = 0; i < 1000; ++i) {
        screen.SetSprite3DSize(kUnit, 32, 32);
        screen.SetSprite3DRotation(kUnit, (spin + i * 7) % 360);
        screen.DrawSprite3D(kUnit, (i * 37) % 740, (i * 53) % 740, 100 + i % 156);
    }
    screen.End3DFrame();
}

void Run(benchmark::State& state, bool draw, bool finish) {
    std::unique_ptr<rt::Screen> screen = OpenScreen();
    if (!screen) {
        state.SkipWithError("no screen");
        return;
    }
    int32_t spin = 0;
    for (auto _ : state) {
        screen->ClearScreen({0, 0, 0});
        if (draw) DrawMapView(*screen, spin);
        if (finish) screen->FinishRendering();
        screen->Flip();
        spin += 5;
    }
}

void MapViewFrame(benchmark::State& state) {
    Run(state, true, false);
}
void MapViewFrameFinished(benchmark::State& state) {
    Run(state, true, true);
}
void EmptyFinished(benchmark::State& state) {
    Run(state, false, true);
}

BENCHMARK(MapViewFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(MapViewFrameFinished)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(EmptyFinished)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
