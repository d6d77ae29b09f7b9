// The small rules of the computer player's decision. Each either chooses a building, a unit or a research,
// when its prerequisites are there and the money reaches the item's list price, or hands over to the rule
// that provides its first missing prerequisite.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/common/definition_tables.h"
#include "game/play/rules/ai/ai_inventory.h"

namespace play {

// A later choice of the same kind overwrites an earlier one.
struct KiChoices {
    int32_t Build = 0;     // KiBuildChoice: the building to place
    int32_t Unit = 0;      // KiUnitChoice: the unit to order from every idle factory of its kind
    int32_t Produce = 0;   // KiProduce: how many of it a factory
    int32_t Research = 0;  // KiResearchChoice
};

// In the order of the rule table.
enum class KiRule : uint8_t {
    KiTryEconomy,
    KiTryBuildSolarCell,
    KiTryBuildBarracks,
    KiTryBuildSpeederFactory,
    KiTryBuildQuadFactory,
    KiTryBuildTankFactory,
    KiTryBuildResearchLab,
    KiTryBuildRadar,
    KiTryProduceConstructionVehicle,
    KiTryHarvesterOrFactory,
    KiTryBuildGunTower,
    KiTryBuildRocketTower,
    KiTryProduceInfantry,
    KiTryProduceBazooka,
    KiTryProduceLaserTroop,
    KiTryProduceMgSpeeder,
    KiTryProduceLaserSpeeder,
    KiTryProduceGunQuad,
    KiTryProduceRocketQuad,
    KiTryProduceGunTank,
    KiTryProduceLaserTank,
    KiTryProduceRocketTank,
    KiTryResearch712,
    KiTryResearch713,
    KiTryResearch714,
    KiTryResearch722,
    KiTryResearch723,
    KiTryResearch724,
    KiTryResearch732,
    KiTryResearch734,
    // The half of KiTryHarvesterOrFactory without a vehicle factory: build one with a construction vehicle.
    KiTryVehicleFactoryForHarvesters,
    Nothing,  // a missing prerequisite that nothing provides
};
inline constexpr size_t kKiRuleCount = static_cast<size_t>(KiRule::Nothing);

struct KiRuleInput {
    const AiInventory& Inventory;
    const std::array<int32_t, game::kItemTableSize>& Prices;  // ItemPrice
};

// Runs one rule of the game's table, and the rules it hands over to.
void RunKiRule(KiRule rule, const KiRuleInput& input, KiChoices& choices);

// The table form. A prerequisite holds when the inventory entry passes its test.
enum class KiTest : uint8_t {
    Present,    // above 0
    Absent,     // 0 or below
    AtLeastTwo  // 2 or more
};
struct KiNeed {
    int32_t Entry = 0;
    KiTest Test = KiTest::Present;
    KiRule Fallback = KiRule::Nothing;  // the rule that provides it
};
enum class KiChoiceKind : uint8_t { Build, Unit, Research };
inline constexpr size_t kMaxKiNeeds = 3;
struct KiRuleRow {
    std::array<KiNeed, kMaxKiNeeds> Needs{};
    size_t NeedCount = 0;
    KiChoiceKind Kind = KiChoiceKind::Build;
    int32_t Item = 0;  // chosen, and the price the money must reach
};

// Runs rule (an index into table) the way RunKiRule runs the game's. Every rule is entered at most once per
// chain of hand-overs, whatever the table, so a decision runs a bounded number of rules.
void RunKiRuleOf(std::span<const KiRuleRow> table, size_t rule, const KiRuleInput& input, KiChoices& choices);

}  // namespace play
