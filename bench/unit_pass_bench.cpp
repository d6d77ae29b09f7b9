// The unit pass alone on the largest map, a 160 x 160 field of every ground with its floor plates and walls,
// for 200, 1000 and 2000 tanks that are sent to random places every 300 frames; frames/s is the pass's rate.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/unit_orders.h"
#include "game/play/rules/unit_pass/unit_pass.h"
#include "game/play/view/rule_feedback.h"
#include "game/play/world/add_records.h"
#include "game/session/session.h"

namespace {

using bench::FreePlace;
using bench::kTank;
using bench::SendEveryone;

constexpr int32_t kMapSize = bench::kLargestMap;
constexpr int32_t kNewOrdersEvery = 300;

// Walls across the map with a gap in each.
void BuildWalls(play::World& world) {
    for (int32_t wall = 20; wall < kMapSize - 10; wall += 20) {
        for (int32_t i = 1; i < kMapSize - 1; ++i) {
            if (i % 60 < 4) continue;
            world.ObstacleGrid(wall, i) = -1;
            world.ObstacleGrid(i, wall + 7) = -1;
        }
    }
}

void BM_UnitPass(benchmark::State& state) {
    game::Session game;
    bench::OpenLargestMap(game);
    play::World& world = *game.World;
    play::SessionFeedback feedback(game);
    BuildWalls(world);

    std::mt19937 rng(7);
    for (int64_t i = 0; i < state.range(0); ++i) {
        float x, y;
        FreePlace(world, rng, x, y);
        play::AddUnit(world, {.Id = static_cast<float>(100010 + 10 * i),
                              .Type = kTank,
                              .Class = 4,
                              .Owner = 1 + static_cast<int32_t>(i % 2),
                              .Hp = 400,
                              .MaxHp = 400,
                              .X = x,
                              .Y = y,
                              .TurnRate = 10,
                              .MaxSpeed = 60,
                              .DestX = x,
                              .DestY = y,
                              .Weapon = 2,
                              .Range = 7,
                              .ShotSpeed = 60,
                              .ReloadTime = 33,
                              .Damage = 20,
                              .Stance = 2,
                              .WaypointX = x,
                              .WaypointY = y,
                              .PlayerOrder = -1,
                              .TrackX = -100,
                              .TrackY = -100,
                              .TrackHeading = -100,
                              .Group = -1});
    }
    SendEveryone(world, rng);

    int64_t frame = 0;
    for (auto _ : state) {
        if (++frame % kNewOrdersEvery == 0) {
            state.PauseTiming();
            SendEveryone(world, rng);
            state.ResumeTiming();
        }
        world.GameTime += 4;
        play::UpdateUnits(world, play::RuleContextOf(game), feedback);
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_UnitPass)->Arg(200)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
