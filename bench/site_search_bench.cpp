// The computer player's site search on the largest map, a 160 x 160 field of earth with 300 buildings and 60
// towers, around a base point in a field of sand: every one of the 512 tries fails. The game's search, which
// finds the blocked cells once, against the direct one, which walks the map for every try.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/play/rules/ai/site_search.h"
#include "game/play/rules/direct_forms.h"
#include "game/testing/computer_site_maps.h"
#include "runtime/core/numbers.h"

namespace {

constexpr int32_t kSide = 160;
constexpr int32_t kBuildings = 300;
constexpr int32_t kSolarCell = 1100;
constexpr play::SiteCell kBase{80, 80};
constexpr int32_t kSandReach = 10;

std::unique_ptr<play::World> SandBaseMap() {
    auto world = std::make_unique<play::World>();
    play::testing::RandomSiteMap(*world, 7, kSide, kBuildings);
    play::testing::PaintSquare(*world, kBase.X, kBase.Y, kSandReach, play::testing::kSandTile);
    return world;
}

void Search(benchmark::State& state, bool direct) {
    const std::unique_ptr<play::World> world = SandBaseMap();
    play::UseDirectForms(direct);
    rt::SeedRandom(1);
    for (auto _ : state) {
        const std::optional<play::SiteCell> site = play::SearchSite(*world, kSolarCell, kBase);
        if (site) state.SkipWithError("a site was found");
        benchmark::DoNotOptimize(site);
    }
    play::UseDirectForms(false);
}

void BM_FailingSiteSearch(benchmark::State& state) {
    Search(state, false);
}
void BM_FailingSiteSearchDirect(benchmark::State& state) {
    Search(state, true);
}

BENCHMARK(BM_FailingSiteSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FailingSiteSearchDirect)->Unit(benchmark::kMillisecond);

}  // namespace
