// What shots and effects cost a finished frame: the headless game loop at 1024 x 768 at midnight on SDL's
// offscreen screen with the installation's pictures, on a 24 x 24 map of plain sand, without and with 500
// shots and 2000 effects of every kind in the view: 1500 laid afresh before each frame as a battle leaves
// them, and the 500 impacts the shots leave in it. A frame's time runs until the renderer has finished it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <random>

#include "bench/headless_game.h"
#include "bench/image_copy.h"
#include "game/play/load/map_loader.h"
#include "game/play/loop/frame_body.h"
#include "game/play/loop/loop_head.h"
#include "game/play/view/effects/effect_motion.h"
#include "game/play/world/add_records.h"
#include "game/state/game.h"
#include "mapfile/map_file.h"

namespace {

constexpr int32_t kMapSide = 24;
constexpr size_t kShots = 500;
constexpr size_t kEffects = 2000 - kShots;  // each shot leaves an impact a frame
constexpr int32_t kKinds[] = {21, 22, 24, 31, 32, 33, 3101, 3102, 3103, 3104, 3105, 3106};

mapfile::MapFile SandMap() {
    mapfile::MapFile map = mapfile::NewMap(kMapSide, kMapSide);
    map.TaskText = {"Effekte"};
    map.BackgroundText = {""};
    map.Script = {""};
    map.Objects = {{"900", "12", "12", "1", ""}, {"900", "2", "2", "2", ""}};
    return map;
}

// An effect as the game lays it (fire of a burning vehicle, smoke, chimney smoke, storm dust, the trail of a
// shot), anywhere in the view.
play::EffectRecord NewEffect(int32_t kind, std::mt19937& rng) {
    std::uniform_real_distribution<float> place(16, 752), unit(0, 1);
    const auto upTo = [&](float most) { return std::floor(unit(rng) * (most + 1)); };
    play::EffectRecord e{.Sprite = kind, .X = place(rng), .Y = place(rng), .Direction = upTo(359)};
    if (kind == 21) {
        e.Size = 5 + upTo(5);
        e.Speed = upTo(50);
        e.Alpha = 200 + upTo(50);
    } else if (kind == 22 || kind == 24) {
        e.Size = kind == 22 ? 1 : upTo(3);
        e.Speed = kind == 22 ? upTo(10) : 25 + upTo(5);
        e.Alpha = 50 + upTo(100);
    } else if (kind < 100) {
        e.Size = 2 + upTo(6);
        e.Speed = 12 + upTo(3);
        e.Alpha = 100 + upTo(100);
    } else {
        e.Size = 8;
        e.Speed = kind == 3105 || kind == 3106 ? upTo(30) : 0;
        e.Alpha = 100 + upTo(55);
    }
    return e;
}

// The effects of a battle at a moment: each laid some frames ago at game speed 4 and moved on since, the
// kinds in the shares and the short runs in which units, buildings and storms lay them.
void LayEffects(play::World& world, std::mt19937& rng) {
    constexpr int32_t kShares[] = {30, 20, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};  // per cent, in the order of kKinds
    std::discrete_distribution<size_t> pick(std::begin(kShares), std::end(kShares));
    std::uniform_int_distribution<int32_t> run(1, 8), age(0, 120);
    world.Effects.Clear();
    while (world.Effects.Count() < kEffects) {
        const int32_t kind = kKinds[pick(rng)];
        for (int32_t n = run(rng); n > 0 && world.Effects.Count() < kEffects; --n) {
            play::EffectRecord e = NewEffect(kind, rng);
            bool lives = true;
            for (int32_t frame = age(rng); frame > 0 && lives; --frame)
                lives = play::AdvanceEffect(world, e, 4);
            if (lives) play::AddEffect(world, e.Sprite, e.Size, e.X, e.Y, e.Speed, e.Direction, e.Alpha);
        }
    }
}

void TopUpShots(play::World& world, std::mt19937& rng) {
    std::uniform_real_distribution<float> place(16, 752), angle(0, 360);
    world.Shots.Last();
    for (size_t n = world.Shots.Count(); n < kShots; ++n)
        play::AddShot(world, 0, static_cast<float>(3001 + n % 6), 0, 1, place(rng), place(rng), angle(rng), 1,
                      0, 0, 1000);
}

void BM_ShotsAndEffects(benchmark::State& state) {
    bench::ImageCopy image(ZORVAK_BENCH_IMAGE);
    const std::unique_ptr<game::Game> game = bench::StartHeadlessGame();
    game->Settings.F9_DUNKEL = -1;
    game->Settings.F9_Sturm = 0;
    game->Settings.GameSpeed = 1;
    game->Settings.StartTageszeit = 0;
    game->World->LocalPlayer = 1;
    if (!mapfile::WriteMap("KARTEN\\Sofortkampf\\Effekte.karte", SandMap()) ||
        !play::LoadSkirmishMap(*game, "Effekte")) {
        state.SkipWithError("the map did not load");
        return;
    }
    game->Camera = {};
    const bool busy = state.range(0) != 0;
    std::mt19937 rng(5);
    for (auto _ : state) {
        if (busy) {
            state.PauseTiming();
            LayEffects(*game->World, rng);
            TopUpShots(*game->World, rng);
            state.ResumeTiming();
        }
        game->Loop.GameFrame += 1;
        play::RunLoopHead(*game);
        benchmark::DoNotOptimize(play::RunFrameBody(*game));
        game->Screen->FinishRendering();
    }
    state.counters["effects"] = static_cast<double>(game->World->Effects.Count());
    state.counters["shots"] = static_cast<double>(game->World->Shots.Count());
}

BENCHMARK(BM_ShotsAndEffects)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
