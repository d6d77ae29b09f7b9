// The buildings' phase alone on the largest map, a 160 x 160 field: 200 buildings of two cells in rows
// (factories and laboratories at work, repair works, solar cells) and 1000 damaged tanks, a third of them
// parked among the buildings, the rest anywhere. Nothing finishes during the run, so every frame is alike.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/unit_orders.h"
#include "game/play/rules/buildings/building_phase.h"
#include "game/play/rules/ground/passability.h"
#include "game/play/view/rule_feedback.h"
#include "game/play/world/add_records.h"
#include "game/play/world/item_ids.h"
#include "game/session/session.h"
#include "game/testing/test_objects.h"

namespace {

constexpr int32_t kBuildings = 200;
constexpr int32_t kUnits = 1000;
constexpr int32_t kSpeederFactory = 1220;
constexpr int32_t kTypes[] = {kSpeederFactory, play::kResearchLab, play::kRepairWorks, play::kSolarCell};
// Long enough never to finish.
constexpr const char* kUnitEntry = "2201999999";
constexpr const char* kResearchEntry = "0712999999";

float RowX(int32_t i) {
    return static_cast<float>(4 + (i % 20) * 7);
}
float RowY(int32_t i) {
    return static_cast<float>(4 + (i / 20 % 10) * 15);
}

void AddBuildings(play::World& world) {
    for (int32_t i = 0; i < kBuildings; ++i) {
        play::AddTestBuilding(world, kTypes[i % 4], RowX(i), RowY(i), 1 + i % 2);
        play::BuildingRecord& b = world.Buildings.Current();
        b.Id = 900010 + 10 * i;
        if (b.Type == kSpeederFactory) b.Queue = kUnitEntry;
        if (b.Type == play::kResearchLab) b.Queue = kResearchEntry;
    }
}

void AddUnits(play::World& world, std::mt19937& rng) {
    std::uniform_real_distribution<float> anywhere(1, bench::kLargestMap - 2), offset(-3, 5);
    for (int32_t i = 0; i < kUnits; ++i) {
        const bool parked = i % 3 == 0;
        play::AddTestUnit(world, static_cast<int32_t>(bench::kTank),
                          parked ? RowX(i) + offset(rng) : anywhere(rng),
                          parked ? RowY(i) + offset(rng) : anywhere(rng), 1 + i % 2);
        play::UnitRecord& u = world.Units.Current();
        u.Id = static_cast<float>(100010 + 10 * i);
        u.Hp = 50;  // for the repair works
    }
}

void BM_BuildingPhase(benchmark::State& state) {
    game::Session game;
    bench::OpenLargestMap(game);
    play::World& world = *game.World;
    play::SessionFeedback feedback(game);
    for (int32_t type : kTypes) world.PictureSizes.Set(type, 128, 128);
    AddBuildings(world);
    std::mt19937 rng(7);
    AddUnits(world, rng);
    play::RebuildPassabilityGrid(world);
    world.Players[1].Energy = world.Players[2].Energy = 1;

    for (auto _ : state) {
        play::UpdateBuildings(world, play::RuleContextOf(game), feedback);
        // The repair works' sparks would pile up without the effects' own phase.
        world.Effects.Clear();
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_BuildingPhase)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace
