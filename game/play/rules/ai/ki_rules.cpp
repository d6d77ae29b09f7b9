#include "game/play/rules/ai/ki_rules.h"

#include <bitset>

#include "game/play/world/item_ids.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

// Rules that a table may hold; the chain's marks have one bit each.
constexpr size_t kMaxTableRules = 64;
using Chain = std::bitset<kMaxTableRules>;

using R = KiRule;
using K = KiChoiceKind;
constexpr KiNeed Cv{kConstructionVehicleType, KiTest::Present, R::KiTryProduceConstructionVehicle};
constexpr KiNeed Lab{kResearchLab, KiTest::Present, R::KiTryBuildResearchLab};
constexpr KiNeed Barracks{kBarracks, KiTest::Present, R::KiTryBuildBarracks};
constexpr KiNeed Speeders{kSpeederFactory, KiTest::Present, R::KiTryBuildSpeederFactory};
constexpr KiNeed Quads{kQuadFactory, KiTest::Present, R::KiTryBuildQuadFactory};
constexpr KiNeed Tanks{kTankFactory, KiTest::Present, R::KiTryBuildTankFactory};
constexpr KiNeed Did712{712, KiTest::Present, R::KiTryResearch712};
constexpr KiNeed Did713{713, KiTest::Present, R::KiTryResearch713};
constexpr KiNeed Did714{714, KiTest::Present, R::KiTryResearch714};
constexpr KiNeed Did722{722, KiTest::Present, R::KiTryResearch722};
constexpr KiNeed Did723{723, KiTest::Present, R::KiTryResearch723};
constexpr KiNeed Did724{724, KiTest::Present, R::KiTryResearch724};

constexpr KiRuleRow Row(K kind, int32_t item, KiNeed a) {
    return {{a}, 1, kind, item};
}
constexpr KiRuleRow Row(K kind, int32_t item, KiNeed a, KiNeed b) {
    return {{a, b}, 2, kind, item};
}
constexpr KiRuleRow Row(K kind, int32_t item, KiNeed a, KiNeed b, KiNeed c) {
    return {{a, b, c}, 3, kind, item};
}

constexpr std::array<KiRuleRow, kKiRuleCount> kRules{{
    // Two harvesters first; then an incinerator, once.
    Row(K::Build, kIncinerator, {kHarvesterType, KiTest::AtLeastTwo, R::KiTryHarvesterOrFactory},
        {kIncinerator, KiTest::Absent, R::Nothing}, Cv),
    Row(K::Build, kSolarCell, Cv),
    Row(K::Build, kBarracks, Cv),
    Row(K::Build, kSpeederFactory, Cv, Did722),
    Row(K::Build, kQuadFactory, Cv, Did723),
    Row(K::Build, kTankFactory, Cv, Did724),
    Row(K::Build, kResearchLab, Cv),
    Row(K::Build, kRadarCentre, Cv),
    Row(K::Unit, kConstructionVehicleType, {kWorkVehicleFactory, KiTest::Present, R::Nothing}),
    Row(K::Unit, kHarvesterType, {kWorkVehicleFactory, KiTest::Present, R::KiTryVehicleFactoryForHarvesters}),
    Row(K::Build, kGunTower, Cv, Did712),
    Row(K::Build, kRocketTower, Cv, Did714),
    Row(K::Unit, 2101, Barracks),
    Row(K::Unit, 2102, Barracks, Did712),
    Row(K::Unit, 2103, Barracks, Did713),
    Row(K::Unit, 2201, Speeders, Did722),
    Row(K::Unit, 2203, Speeders, Did722, Did713),
    Row(K::Unit, 2302, Quads, Did723, Did712),
    Row(K::Unit, 2304, Quads, Did723, Did714),
    Row(K::Unit, 2402, Tanks, Did724, Did712),
    Row(K::Unit, 2403, Tanks, Did724, Did713),
    Row(K::Unit, 2404, Tanks, Did724, Did714),
    Row(K::Research, 712, Lab),
    Row(K::Research, 713, Lab),
    Row(K::Research, 714, Lab),
    Row(K::Research, 722, Lab),
    Row(K::Research, 723, Lab),
    Row(K::Research, 724, Lab),
    Row(K::Research, 732, Lab),
    Row(K::Research, 734, Lab),
    Row(K::Build, kWorkVehicleFactory, {kConstructionVehicleType, KiTest::Present, R::Nothing}),
}};

bool Holds(const KiNeed& need, const AiInventory& inventory) {
    const int32_t n = inventory[need.Entry];
    switch (need.Test) {
        case KiTest::Present:
            return n > 0;
        case KiTest::Absent:
            return n <= 0;
        case KiTest::AtLeastTwo:
            return n >= 2;
    }
    return false;
}

bool CanPay(int32_t item, const KiRuleInput& input) {
    return rt::Reaches(input.Inventory.Money(), game::PriceOf(input.Prices, item));
}

void Choose(const KiRuleRow& row, KiChoices& choices) {
    switch (row.Kind) {
        case K::Build:
            choices.Build = row.Item;
            break;
        case K::Unit:
            choices.Unit = row.Item;
            choices.Produce = 1;
            break;
        case K::Research:
            choices.Research = row.Item;
            break;
    }
}

void Enter(std::span<const KiRuleRow> table, size_t rule, const KiRuleInput& input, KiChoices& choices,
           Chain chain) {
    if (rule >= table.size() || rule >= kMaxTableRules || chain.test(rule)) return;
    chain.set(rule);
    const KiRuleRow& row = table[rule];
    for (size_t n = 0; n < row.NeedCount && n < kMaxKiNeeds; ++n) {
        const KiNeed& need = row.Needs[n];
        if (Holds(need, input.Inventory)) continue;
        if (need.Fallback != KiRule::Nothing)
            Enter(table, static_cast<size_t>(need.Fallback), input, choices, chain);
        return;
    }
    if (CanPay(row.Item, input)) Choose(row, choices);
}

}  // namespace

void RunKiRuleOf(std::span<const KiRuleRow> table, size_t rule, const KiRuleInput& input,
                 KiChoices& choices) {
    Enter(table, rule, input, choices, Chain{});
}

void RunKiRule(KiRule rule, const KiRuleInput& input, KiChoices& choices) {
    RunKiRuleOf(kRules, static_cast<size_t>(rule), input, choices);
}

}  // namespace play
