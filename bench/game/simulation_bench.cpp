// The rules of a frame without its drawing, on the largest map in patches of every ground (rock fields
// and their floor plates included): spice growth and the rock push-out, the buildings, the shots, the unit
// pass and the storms, for 200, 1000, 2000 and 10000 tanks of two players who have chosen each other as
// enemy and have no orders, so that they seek the nearest enemy, chase it and fire. Each size also runs in
// the rules' direct forms, for the figure the indexes save. Goal: 5 ms a frame for 2000 tanks.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_map.h"
#include "bench/headless_game.h"
#include "bench/image_copy.h"
#include "game/play/load/map_loader.h"
#include "game/play/rules/buildings/building_phase.h"
#include "game/play/rules/combat/shots.h"
#include "game/play/rules/direct_forms.h"
#include "game/play/rules/ground/sandstorms.h"
#include "game/play/rules/ground/spice_growth.h"
#include "game/play/rules/unit_pass/unit_pass.h"
#include "game/play/rules/units/pathfinding.h"
#include "game/play/view/rule_feedback.h"
#include "mapfile/map_file.h"

namespace {

constexpr double kGoalMs = 5;  // for 2000 tanks

void Simulate(benchmark::State& state, bool direct) {
    bench::ImageCopy image(ZORVAK_BENCH_IMAGE);
    const std::unique_ptr<game::Game> game = bench::StartHeadlessGame();
    game->Settings.GameSpeed = 4;
    mapfile::MapFile map = bench::LargestMap();
    for (int32_t x = 0; x < bench::kMapSide; ++x)
        for (int32_t y = 0; y < bench::kMapSide; ++y)
            mapfile::SetGroundCode(map, x, y, 1 + (x / 12 * 7 + y / 9 * 3) % 5);
    bench::AddTanks(map, state.range(0));
    if (!mapfile::WriteMap("KARTEN\\Sofortkampf\\Leistung.karte", map) ||
        !play::LoadSkirmishMap(*game, "Leistung")) {
        state.SkipWithError("the map did not load");
        return;
    }
    play::World& world = *game->World;
    // Both players steered here, each the other's chosen enemy.
    world.Players[2].AiMask = 1;
    world.Players[1].Enemy = 2;
    world.Players[2].Enemy = 1;
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) world.Units.Current().TargetId = -1;
    play::SessionFeedback feedback(*game);
    play::UseDirectForms(direct);
    for (auto _ : state) {
        world.GameTime += 4;
        const play::RuleContext rules = play::RuleContextOf(*game);
        play::GrowSpice(world, feedback);
        play::UpdateBuildings(world, rules, feedback);
        play::UpdateShots(world, rules, feedback);
        play::BeginPathFrame(world);
        play::UpdateUnits(world, rules, feedback);
        play::MoveSandstorms(world, rules);
    }
    play::UseDirectForms(false);
    state.counters["units"] = static_cast<double>(world.Units.Count());
    state.counters["shots"] = static_cast<double>(world.Shots.Count());
    state.counters["goal_ms_at_2000"] = kGoalMs;
}

void BM_Simulation(benchmark::State& state) {
    Simulate(state, false);
}
void BM_SimulationDirect(benchmark::State& state) {
    Simulate(state, true);
}

BENCHMARK(BM_Simulation)
    ->Arg(200)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);
BENCHMARK(BM_SimulationDirect)->Arg(200)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
