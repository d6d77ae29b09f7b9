#include "game/play/rules/ai/ki_decide.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/play/rules/ai/control_mask.h"
#include "game/play/rules/ai/tests/ai_test_inventory.h"
#include "game/testing/map_test_game.h"
#include "game/testing/test_objects.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

using testing::InventoryOf;
using testing::kEnergy;
using testing::kMoney;

constexpr int32_t kKi = 2;
constexpr int32_t kLocal = 1;

// Player 2 of four decides; player 1 sits at this machine.
class KiDecision : public ::testing::Test {
  protected:
    KiDecision() {
        world->PlayerCount = 4;
        world->LocalPlayer = kLocal;
        player().Threat = "000000|0";
        player().Enemy = 4;  // from an earlier decision
    }
    PlayerRecord& player() { return world->Players[kKi]; }
    KiChoices Decide(const AiInventory& inventory) {
        KiChoices choices;
        KiDecide(*world, tables, kKi, ReadThreat(player().Threat, world->PlayerCount), inventory, choices);
        return choices;
    }

    std::unique_ptr<World> world = std::make_unique<World>();
    const game::Tables tables = testing::ShippedTables();
};

struct Chosen {
    int32_t build = 0, unit = 0, research = 0, enemy = 0;
};

void ExpectChosen(const KiChoices& c, const PlayerRecord& p, const Chosen& e, const std::string& name) {
    EXPECT_EQ(c.Build, e.build) << name;
    EXPECT_EQ(c.Unit, e.unit) << name;
    EXPECT_EQ(c.Produce, e.unit > 0 ? 1 : 0) << name;
    EXPECT_EQ(c.Research, e.research) << name;
    EXPECT_EQ(p.Enemy, e.enemy) << name;
}

// Low energy and low money decide without a draw.
TEST_F(KiDecision, AnIdlePlayerLooksAfterEnergyThenMoney) {
    struct Case {
        const char* name;
        AiInventory inventory;
        Chosen chosen;
    };
    const Case cases[] = {
        {"energy 2: a solar cell", InventoryOf({{kEnergy, 2}, {kMoney, 1000}, {2001, 1}}), {.build = 1100}},
        {"energy 2 without a vehicle: a vehicle",
         InventoryOf({{kEnergy, 2}, {kMoney, 1000}, {1200, 1}}),
         {.unit = 2001}},
        {"energy 2 before money", InventoryOf({{kEnergy, 2}, {kMoney, 999}, {2001, 1}, {1200, 1}}), {}},
        {"energy 3 and money 6999: the economy",
         InventoryOf({{kEnergy, 5}, {kMoney, 6999}, {1200, 1}, {2002, 1}, {2001, 1}}),
         {.unit = 2002}},
        {"a harvester one short", InventoryOf({{kEnergy, 5}, {kMoney, 1199}, {1200, 1}, {2002, 1}}), {}},
        {"the economy in place: nothing",
         InventoryOf({{kEnergy, 5}, {kMoney, 6999}, {1200, 1}, {2002, 2}, {1300, 1}, {2001, 1}}),
         {}},
    };
    for (const Case& c : cases) {
        const uint32_t seed = 7;
        rt::SeedRandom(seed);
        const KiChoices choices = Decide(c.inventory);
        const int32_t next = rt::Random(1000000);
        rt::SeedRandom(seed);
        EXPECT_EQ(next, rt::Random(1000000)) << c.name << ": no draw";
        ExpectChosen(choices, player(), c.chosen, c.name);
        EXPECT_EQ(player().Threat, "000000|0") << c.name;
    }
}

// Money 7000 and more: Random(1) gives 0, the base branch.
TEST_F(KiDecision, TheBaseBranchBuildsTheBaseUpInItsOrder) {
    struct Case {
        const char* name;
        AiInventory inventory;
        Chosen chosen;
    };
    const auto base = [](std::initializer_list<std::pair<int32_t, int32_t>> more) {
        AiInventory inventory = InventoryOf(
            {{kEnergy, 5}, {kMoney, 7000}, {2001, 1}, {1200, 1}, {1300, 1}, {2002, 2}, {1400, 1}});
        for (const auto& [item, value] : more) inventory.Entries[static_cast<size_t>(item)] = value;
        return inventory;
    };
    const Case cases[] = {
        {"no incinerator: the economy", base({{1300, 0}}), {.build = 1300}},
        {"no factory: the economy", base({{1200, 0}, {2002, 0}}), {.build = 1200}},
        {"then the radar", base({}), {.build = 1410}},
        {"712: three gun towers", base({{1410, 1}, {712, 1}, {1052, 2}}), {.build = 1052}},
        {"712 alone and three towers: nothing", base({{1410, 1}, {712, 1}, {1052, 3}}), {}},
        {"712 and 723: six gun towers", base({{1410, 1}, {712, 1}, {723, 1}, {1052, 5}}), {.build = 1052}},
        {"then 732", base({{1410, 1}, {712, 1}, {723, 1}, {1052, 6}}), {.research = 732}},
        {"732 and 714: three rocket towers",
         base({{1410, 1}, {712, 1}, {723, 1}, {1052, 6}, {732, 1}, {714, 1}, {1054, 2}}),
         {.build = 1054}},
        {"then 734",
         base({{1410, 1}, {712, 1}, {723, 1}, {1052, 6}, {732, 1}, {714, 1}, {1054, 3}}),
         {.research = 734}},
        {"all done",
         base({{1410, 1}, {712, 1}, {723, 1}, {1052, 6}, {732, 1}, {714, 1}, {1054, 3}, {734, 1}}),
         {}},
        {"732 without 714: nothing", base({{1410, 1}, {712, 1}, {723, 1}, {1052, 6}, {732, 1}}), {}},
    };
    for (const Case& c : cases) {
        SeedNextDraw(1, 0);
        ExpectChosen(Decide(c.inventory), player(), c.chosen, c.name);
    }
}

// The army branch by hand: the draws of the unit index in their order.
int32_t ArmyIndexByHand(int32_t level) {
    const int32_t wide[] = {2, 5, 9};
    const int32_t narrow[] = {0, 2, 5};
    if (level > 2) return 1;
    if (rt::Random(5) == 1) return rt::Random(wide[level]);
    return rt::Random(narrow[level]);
}

// Random(1) gives 1: the unit index, and the unit while fewer than 4 of it. Every factory, research and money
// is there, so the rule orders what the index names.
TEST_F(KiDecision, TheArmyBranchDrawsItsUnitInOrderAndWidensWithResearch) {
    const int32_t kUnits[] = {2101, 2102, 2201, 2103, 2203, 2302, 2304, 2402, 2403, 2404};
    const int32_t levels[][6] = {
        {0, 0, 0, 1, 0, 0}, {1, 0, 0, 1, 0, 0}, {1, 1, 0, 1, 1, 0}, {1, 1, 1, 1, 1, 1}};
    for (int32_t level = 0; level < 4; ++level) {
        const int32_t* r = levels[level];
        AiInventory inventory = InventoryOf({{kEnergy, 5},
                                             {kMoney, 90000},
                                             {1210, 1},
                                             {1220, 1},
                                             {1230, 1},
                                             {1240, 1},
                                             {1400, 1},
                                             {712, r[0]},
                                             {713, r[1]},
                                             {714, r[2]},
                                             {722, r[3]},
                                             {723, r[4]},
                                             {724, r[5]}});
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            rt::SeedRandom(seed);
            if (rt::Random(1) != 1) continue;
            const int32_t u = ArmyIndexByHand(level);
            const int32_t after = rt::Random(1000000);
            rt::SeedRandom(seed);
            const KiChoices choices = Decide(inventory);
            EXPECT_EQ(rt::Random(1000000), after) << level << " " << seed;
            // The rule of the unit hands over to a missing research at the lower levels.
            const int32_t unit = kUnits[u];
            if (choices.Unit != 0)
                EXPECT_EQ(choices.Unit, unit) << level << " " << seed;
            else
                EXPECT_GT(choices.Research, 0) << level << " " << seed;
        }
    }
}

// Without 712 and 722 the index is 0 in 8 decisions of 9: Random(5) gives 1 in one draw of six, and then
// Random(2) gives 0 in one of three.
TEST_F(KiDecision, WithoutTheFirstResearchTheArmyIsMostlyInfantry) {
    const AiInventory inventory =
        InventoryOf({{kEnergy, 5}, {kMoney, 90000}, {2001, 1}, {1210, 1}, {1400, 1}});
    int32_t infantry = 0, others = 0, branch = 0;
    rt::SeedRandom(11);
    for (int32_t i = 0; i < 36000; ++i) {
        const KiChoices choices = Decide(inventory);
        if (choices.Build == 1200) continue;  // the base branch sees to the economy
        ++branch;
        if (choices.Unit == 2101) ++infantry;
        // Bazookas and MG speeders hand over to research 712 and 722.
        else if (choices.Research == 712 || choices.Research == 722)
            ++others;
    }
    EXPECT_NEAR(branch, 18000, 400) << "one half each";
    EXPECT_NEAR(static_cast<double>(infantry) / branch, 8.0 / 9.0, 0.01);
    EXPECT_EQ(infantry + others, branch);
}

TEST_F(KiDecision, EnoughOfAUnitOrdersNone) {
    const AiInventory inventory = InventoryOf({{kEnergy, 5}, {kMoney, 9000}, {1210, 1}, {2101, 4}});
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        rt::SeedRandom(seed);
        const KiChoices choices = Decide(inventory);
        EXPECT_NE(choices.Unit, 2101) << seed;
    }
}

// A threat is answered by class, and consumed.
TEST_F(KiDecision, ABusyPlayerAnswersWhatItSawAndMaySetTheEnemy) {
    struct Case {
        const char* name;
        const char* threat;
        AiInventory inventory;
        Chosen chosen;
        const char* threatAfter = "000000|0";
    };
    const auto army = [](std::initializer_list<std::pair<int32_t, int32_t>> more) {
        AiInventory inventory = InventoryOf({{kEnergy, 0},
                                             {kMoney, 9000},
                                             {1210, 1},
                                             {1220, 1},
                                             {722, 1},
                                             {1230, 1},
                                             {723, 1},
                                             {714, 1},
                                             {712, 1},
                                             {713, 1}});
        for (const auto& [item, value] : more) inventory.Entries[static_cast<size_t>(item)] = value;
        return inventory;
    };
    const Case cases[] = {
        // Infantry, then MG speeders, which overwrite.
        {"infantry seen, 8 in the army", "100000|3", army({{2101, 8}}), {.unit = 2201, .enemy = 3}},
        {"infantry seen, 7 in the army", "100000|3", army({{2101, 7}}), {.unit = 2201}},
        {"six MG speeders: infantry only", "100000|3", army({{2201, 6}}), {.unit = 2101}},
        {"six of both: nothing, but 12 attack", "100000|3", army({{2201, 6}, {2101, 6}}), {.enemy = kLocal}},
        {"speeders seen: bazookas, then rocket quads", "010000|4", army({}), {.unit = 2304}},
        {"a quad factory short: its rule hands over",
         "010000|4",
         army({{1230, 0}}),
         {.build = 0, .unit = 2102}},
        {"tanks seen: laser troops, laser speeders", "000100|2", army({{2203, 6}}), {.unit = 2103}},
        {"every class: the last answer stands", "111111|2", army({}), {.unit = 2203}},
        {"a class flag other than 1 is none", "x20000|2", army({{2101, 9}}), {.enemy = 2}},
        {"a digit that is no player of the game", "100000|5", army({{2101, 9}}), {.unit = 2201}},
        {"a digit 0", "100000|0", army({{2101, 9}}), {.unit = 2201}},
        {"no digit at all", "100000|-", army({{2101, 9}}), {.unit = 2201}},
        {"a digit for a player of the game", "000000|4", army({{2101, 9}}), {.enemy = 4}},
        // Strings of another length are idle: energy 0 asks for a solar cell, and the string stays.
        {"too short", "10000|3", army({{2001, 1}, {2101, 9}}), {.build = 1100}, "10000|3"},
        {"too long", "1000000|3", army({{2001, 1}, {2101, 9}}), {.build = 1100}, "1000000|3"},
        {"empty", "", army({{2001, 1}, {2101, 9}}), {.build = 1100}, ""},
    };
    for (const Case& c : cases) {
        player().Threat = c.threat;
        player().Enemy = 4;
        ExpectChosen(Decide(c.inventory), player(), c.chosen, c.name);
        EXPECT_EQ(player().Threat, c.threatAfter) << c.name;
    }
}

// The army passes the threshold of the first factory kind the player lacks; the thresholds are strict.
TEST_F(KiDecision, TheArmyAttacksTheLocalPlayerPastItsThreshold) {
    struct Case {
        const char* name;
        AiInventory inventory;
        int32_t enemy;
    };
    const auto with = [](std::initializer_list<std::pair<int32_t, int32_t>> entries) {
        AiInventory inventory = InventoryOf(entries);
        inventory.Entries[kEnergy] = 5;  // idle, money 0: the economy rule, without a draw
        return inventory;
    };
    const Case cases[] = {
        {"no speeder factory, 8 infantry", with({{2101, 3}, {2102, 3}, {2103, 2}}), kLocal},
        {"no speeder factory, 7 infantry", with({{2101, 7}}), 0},
        {"no speeder factory: speeders do not count", with({{2101, 5}, {2201, 20}, {1230, 1}}), 0},
        {"no quad factory, 10", with({{1220, 1}, {2101, 5}, {2201, 3}, {2203, 2}}), kLocal},
        {"no quad factory, 9", with({{1220, 1}, {2101, 5}, {2201, 4}, {2302, 9}}), 0},
        {"no tank factory, 12", with({{1220, 1}, {1230, 1}, {2103, 5}, {2302, 4}, {2304, 3}}), kLocal},
        {"no tank factory, 11", with({{1220, 1}, {1230, 1}, {2103, 5}, {2302, 6}, {2402, 9}}), 0},
        {"no robot factory, 14", with({{1220, 1}, {1230, 1}, {1240, 1}, {2402, 7}, {2403, 4}, {2404, 3}}),
         kLocal},
        {"no robot factory, 13", with({{1220, 1}, {1230, 1}, {1240, 1}, {2402, 13}}), 0},
        {"every factory: no attack", with({{1220, 1}, {1230, 1}, {1240, 1}, {1250, 1}, {2402, 99}}), 0},
    };
    for (const Case& c : cases) {
        player().Enemy = 4;
        Decide(c.inventory);
        EXPECT_EQ(player().Enemy, c.enemy) << c.name;
    }
    // A busy decision's enemy stands when no threshold is passed, and gives way to the local player.
    player().Threat = "000100|3";
    Decide(with({{2402, 8}, {1220, 1}}));
    EXPECT_EQ(player().Enemy, 3);
    player().Threat = "000100|3";
    Decide(with({{2402, 8}, {2101, 8}}));
    EXPECT_EQ(player().Enemy, kLocal);
}

TEST(KiControlMask, ItsDigitsSwitchBuildingProducingAndAttackingOff) {
    struct Case {
        int32_t mask;
        bool build, produce, attack;
    };
    const Case cases[] = {{15, true, true, true},       {14, true, true, true},   {13, true, true, false},
                          {8, true, false, false},      {4, false, true, false},  {2, false, false, true},
                          {1, false, false, false},     {0, false, false, false}, {6, false, true, true},
                          {16, true, false, false},     {21, true, false, true},  {28, true, true, true},
                          {INT32_MAX, true, true, true}};
    for (const Case& c : cases) {
        KiChoices choices{.Build = 1100, .Unit = 2101, .Produce = 1, .Research = 712};
        int32_t enemy = 3;
        ApplyControlMask(c.mask, choices, enemy);
        EXPECT_EQ(choices.Build, c.build ? 1100 : 0) << c.mask;
        EXPECT_EQ(choices.Unit, c.produce ? 2101 : 0) << c.mask;
        EXPECT_EQ(enemy, c.attack ? 3 : 0) << c.mask;
        EXPECT_EQ(choices.Research, 712) << c.mask << ": research is never masked";
    }
}

}  // namespace
}  // namespace play
