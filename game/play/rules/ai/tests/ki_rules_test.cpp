#include "game/play/rules/ai/ki_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/play/rules/ai/tests/ai_test_inventory.h"
#include "game/testing/map_test_game.h"

namespace play {
namespace {

using testing::InventoryOf;
using testing::kMoney;
using R = KiRule;

struct Expected {
    int32_t build = 0, unit = 0, research = 0;
};

// Each rule with the inventory it meets and what it chooses, at the shipped list prices.
TEST(KiRules, ChooseWhatTheirPrerequisitesAndMoneyAllowOrHandOver) {
    const game::Tables tables = testing::ShippedTables();
    ASSERT_EQ(tables.ItemPrice[1100], 1000);
    struct Case {
        const char* name;
        R rule;
        AiInventory inventory;
        Expected chosen;
    };
    const Case cases[] = {
        {"solar cell with a vehicle and its price",
         R::KiTryBuildSolarCell,
         InventoryOf({{kMoney, 1000}, {2001, 1}}),
         {.build = 1100}},
        {"solar cell one short", R::KiTryBuildSolarCell, InventoryOf({{kMoney, 999}, {2001, 1}}), {}},
        {"solar cell without a vehicle orders one",
         R::KiTryBuildSolarCell,
         InventoryOf({{kMoney, 1000}, {1200, 1}}),
         {.unit = 2001}},
        {"without a vehicle or a factory nothing",
         R::KiTryBuildSolarCell,
         InventoryOf({{kMoney, 99999}}),
         {}},
        {"a vehicle needs its price",
         R::KiTryProduceConstructionVehicle,
         InventoryOf({{kMoney, 899}, {1200, 1}}),
         {}},
        {"research without a laboratory builds one",
         R::KiTryResearch712,
         InventoryOf({{kMoney, 2000}, {2001, 1}}),
         {.build = 1400}},
        {"research with a laboratory",
         R::KiTryResearch734,
         InventoryOf({{kMoney, 6000}, {1400, 1}}),
         {.research = 734}},
        {"research does not ask whether it is done",
         R::KiTryResearch712,
         InventoryOf({{kMoney, 1000}, {1400, 1}, {712, 1}}),
         {.research = 712}},
        {"speeder factory: the vehicle first",
         R::KiTryBuildSpeederFactory,
         InventoryOf({{kMoney, 9000}, {1200, 1}}),
         {.unit = 2001}},
        {"speeder factory: then research 722",
         R::KiTryBuildSpeederFactory,
         InventoryOf({{kMoney, 9000}, {2001, 1}, {1400, 1}}),
         {.research = 722}},
        {"speeder factory",
         R::KiTryBuildSpeederFactory,
         InventoryOf({{kMoney, 1500}, {2001, 1}, {722, 1}}),
         {.build = 1220}},
        {"tank factory needs 724",
         R::KiTryBuildTankFactory,
         InventoryOf({{kMoney, 9000}, {2001, 1}, {1400, 1}}),
         {.research = 724}},
        {"infantry without barracks builds them",
         R::KiTryProduceInfantry,
         InventoryOf({{kMoney, 1000}, {2001, 1}}),
         {.build = 1210}},
        {"infantry", R::KiTryProduceInfantry, InventoryOf({{kMoney, 150}, {1210, 1}}), {.unit = 2101}},
        {"laser speeder: 722 before 713",
         R::KiTryProduceLaserSpeeder,
         InventoryOf({{kMoney, 9000}, {1220, 1}, {1400, 1}}),
         {.research = 722}},
        {"laser speeder: then 713",
         R::KiTryProduceLaserSpeeder,
         InventoryOf({{kMoney, 9000}, {1220, 1}, {1400, 1}, {722, 1}}),
         {.research = 713}},
        {"laser speeder",
         R::KiTryProduceLaserSpeeder,
         InventoryOf({{kMoney, 450}, {1220, 1}, {722, 1}, {713, 1}}),
         {.unit = 2203}},
        {"rocket tank: factory, 724, then 714",
         R::KiTryProduceRocketTank,
         InventoryOf({{kMoney, 9000}, {1240, 1}, {1400, 1}, {724, 1}}),
         {.research = 714}},
        {"rocket tank without its factory: chain down to the laboratory",
         R::KiTryProduceRocketTank,
         InventoryOf({{kMoney, 9000}, {2001, 1}}),
         {.build = 1400}},
        {"gun quad",
         R::KiTryProduceGunQuad,
         InventoryOf({{kMoney, 600}, {1230, 1}, {723, 1}, {712, 1}}),
         {.unit = 2302}},
        {"gun tower needs 712",
         R::KiTryBuildGunTower,
         InventoryOf({{kMoney, 9000}, {2001, 1}, {1400, 1}}),
         {.research = 712}},
        {"rocket tower",
         R::KiTryBuildRocketTower,
         InventoryOf({{kMoney, 850}, {2001, 1}, {714, 1}}),
         {.build = 1054}},
        {"radar", R::KiTryBuildRadar, InventoryOf({{kMoney, 1250}, {2001, 1}}), {.build = 1410}},
        // The economy: two harvesters, then one incinerator.
        {"one harvester: another",
         R::KiTryEconomy,
         InventoryOf({{kMoney, 1200}, {1200, 1}, {2002, 1}}),
         {.unit = 2002}},
        {"harvester one short", R::KiTryEconomy, InventoryOf({{kMoney, 1199}, {1200, 1}, {2002, 1}}), {}},
        {"no harvester and no factory: the factory",
         R::KiTryEconomy,
         InventoryOf({{kMoney, 1000}, {2001, 1}}),
         {.build = 1200}},
        {"no factory and no vehicle: nothing", R::KiTryEconomy, InventoryOf({{kMoney, 99999}}), {}},
        {"two harvesters: the incinerator",
         R::KiTryEconomy,
         InventoryOf({{kMoney, 2000}, {2001, 1}, {2002, 2}}),
         {.build = 1300}},
        {"two harvesters without a vehicle: the vehicle",
         R::KiTryEconomy,
         InventoryOf({{kMoney, 2000}, {1200, 1}, {2002, 2}}),
         {.unit = 2001}},
        {"harvesters and an incinerator: nothing",
         R::KiTryEconomy,
         InventoryOf({{kMoney, 99999}, {2001, 1}, {1200, 1}, {2002, 3}, {1300, 1}}),
         {}},
    };
    for (const Case& c : cases) {
        KiChoices choices;
        RunKiRule(c.rule, {c.inventory, tables.ItemPrice}, choices);
        EXPECT_EQ(choices.Build, c.chosen.build) << c.name;
        EXPECT_EQ(choices.Unit, c.chosen.unit) << c.name;
        EXPECT_EQ(choices.Produce, c.chosen.unit > 0 ? 1 : 0) << c.name;
        EXPECT_EQ(choices.Research, c.chosen.research) << c.name;
    }
}

// A rule overwrites only its own kind of choice.
TEST(KiRules, AChoiceOverwritesOnlyItsOwnKind) {
    const game::Tables tables = testing::ShippedTables();
    const AiInventory inventory = InventoryOf({{kMoney, 9000}, {2001, 1}, {1210, 1}, {1400, 1}});
    KiChoices choices;
    RunKiRule(R::KiTryBuildRadar, {inventory, tables.ItemPrice}, choices);
    RunKiRule(R::KiTryProduceInfantry, {inventory, tables.ItemPrice}, choices);
    RunKiRule(R::KiTryResearch713, {inventory, tables.ItemPrice}, choices);
    RunKiRule(R::KiTryProduceBazooka, {inventory, tables.ItemPrice}, choices);  // hands over to 712
    EXPECT_EQ(choices.Build, 1410);
    EXPECT_EQ(choices.Unit, 2101);
    EXPECT_EQ(choices.Research, 712);
}

// A table whose hand-overs run in a circle still ends: a rule already entered in the chain is not entered
// again. The rules of the circle would choose if they got past their prerequisite.
TEST(KiRules, ARuleIsEnteredAtMostOncePerChainWhateverTheTable) {
    const std::array<int32_t, game::kItemTableSize> prices{};
    const auto rule = [](size_t n) { return static_cast<KiRule>(n); };
    const std::vector<KiRuleRow> circle = {
        {{KiNeed{5, KiTest::Present, rule(1)}}, 1, KiChoiceKind::Build, 1100},
        {{KiNeed{6, KiTest::Present, rule(2)}}, 1, KiChoiceKind::Unit, 2101},
        {{KiNeed{7, KiTest::Absent, rule(3)}, KiNeed{8, KiTest::Present, rule(0)}},
         2,
         KiChoiceKind::Research,
         712},
        {{}, 0, KiChoiceKind::Research, 713},
    };
    // Entry 7 present: rule 2 hands to 3, which chooses.
    KiChoices choices;
    RunKiRuleOf(circle, 0, {InventoryOf({{7, 1}}), prices}, choices);
    EXPECT_EQ(choices.Research, 713);
    // Nothing present: 0, 1, 2 and back to 0, which is not entered again.
    for (size_t start = 0; start < 3; ++start) {
        KiChoices none;
        RunKiRuleOf(circle, start, {InventoryOf({}), prices}, none);
        EXPECT_EQ(none.Build, 0) << start;
        EXPECT_EQ(none.Unit, 0) << start;
        EXPECT_EQ(none.Research, 0) << start;
    }
    // A rule that falls back on itself, and a fallback outside the table.
    const std::vector<KiRuleRow> self = {
        {{KiNeed{5, KiTest::Present, rule(0)}}, 1, KiChoiceKind::Build, 1100},
        {{KiNeed{5, KiTest::Present, rule(9)}}, 1, KiChoiceKind::Build, 1200}};
    for (size_t start = 0; start < 2; ++start) {
        KiChoices none;
        RunKiRuleOf(self, start, {InventoryOf({}), prices}, none);
        EXPECT_EQ(none.Build, 0) << start;
    }
}

}  // namespace
}  // namespace play
