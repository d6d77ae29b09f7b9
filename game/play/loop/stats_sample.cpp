#include "game/play/loop/stats_sample.h"

#include <algorithm>

#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr float kSampleGameSeconds = 384;
constexpr int32_t kLastCountedType = 1020;  // wall pieces and below do not count as buildings

StatSample* SampleOf(World& world, int32_t owner) {
    if (owner < 0 || owner >= kStatsPlayers) return nullptr;
    return &world.StatsHistory[static_cast<size_t>(owner)][static_cast<size_t>(world.StatsSampleIndex)];
}

}  // namespace

void SampleStatistics(game::LoopState& loop, World& world, float gameSpeed) {
    if (loop.StatsCountdown == 0) {
        loop.StatsCountdown = -rt::Round(kSampleGameSeconds / gameSpeed);
        TakeStatsSample(world);
    }
    loop.StatsCountdown += 1;
}

void TakeStatsSample(World& world) {
    if (world.StatsSampleIndex < 0 || world.StatsSampleIndex >= kStatsSamples) return;
    for (int32_t p = 0; p < kStatsPlayers; ++p) {
        StatSample& s = *SampleOf(world, p);
        s.Units = 0;
        s.Buildings = 0;
    }
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        if (StatSample* s = SampleOf(world, world.Units.Current().Owner)) s->Units += 1;
    }
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        const BuildingRecord& b = world.Buildings.Current();
        if (b.Type <= kLastCountedType) continue;
        if (StatSample* s = SampleOf(world, b.Owner)) s->Buildings += 1;
    }
    const int32_t lastPlayer = std::min(world.PlayerCount, kStatsPlayers - 1);
    for (int32_t p = 1; p <= lastPlayer; ++p)
        SampleOf(world, p)->Money = world.Players[static_cast<size_t>(p)].Money;
    world.StatsSampleIndex += 1;
}

}  // namespace play
