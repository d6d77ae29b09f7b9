#include "game/play/rules/ai/ki_decide.h"

#include <array>

#include "game/play/rules/ai/threat.h"
#include "game/play/world/item_ids.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kLowEnergy = 3;
constexpr int32_t kArmyToAttackWhenSeen = 7;  // more than this
// The army answers one class of units seen while it has fewer than this of the answering type.
constexpr int32_t kAnswersEnough = 6;
// The army branch orders a unit while it has fewer than this of it.
constexpr int32_t kArmyUnitsEnough = 4;
constexpr int32_t kGunTowersFirst = 3;
constexpr int32_t kGunTowersLater = 6;
constexpr int32_t kRocketTowers = 3;

// A unit the army may order, with the rule that orders it.
struct ArmyUnit {
    int32_t Type;
    KiRule Rule;
};

// By the army branch's unit index.
constexpr std::array<ArmyUnit, 10> kArmy{{
    {2101, KiRule::KiTryProduceInfantry},
    {2102, KiRule::KiTryProduceBazooka},
    {2201, KiRule::KiTryProduceMgSpeeder},
    {2103, KiRule::KiTryProduceLaserTroop},
    {2203, KiRule::KiTryProduceLaserSpeeder},
    {2302, KiRule::KiTryProduceGunQuad},
    {2304, KiRule::KiTryProduceRocketQuad},
    {2402, KiRule::KiTryProduceGunTank},
    {2403, KiRule::KiTryProduceLaserTank},
    {2404, KiRule::KiTryProduceRocketTank},
}};
constexpr ArmyUnit kInfantry = kArmy[0], kBazooka = kArmy[1], kMgSpeeder = kArmy[2], kLaserTroop = kArmy[3],
                   kLaserSpeeder = kArmy[4], kRocketQuad = kArmy[6];

// The army by the attack step's sums: infantry, speeders, quads, tanks.
constexpr std::array<int32_t, 10> kArmyTypes{2101, 2102, 2103, 2201, 2203, 2302, 2304, 2402, 2403, 2404};

// What each class seen is answered with, in order.
constexpr std::array<std::array<ArmyUnit, 2>, kThreatClasses> kAnswers{{
    {kInfantry, kMgSpeeder},
    {kBazooka, kRocketQuad},
    {kLaserTroop, kLaserSpeeder},
    {kLaserTroop, kLaserSpeeder},
    {kLaserTroop, kLaserSpeeder},
    {kLaserTroop, kLaserSpeeder},
}};

struct Decision {
    KiRuleInput Input;
    KiChoices& Choices;

    int32_t Count(int32_t item) const { return Input.Inventory[item]; }
    bool Has(int32_t item) const { return Count(item) > 0; }
    void Run(KiRule rule) const { RunKiRule(rule, Input, Choices); }
    // The sum of the first n army types: infantry 3, with speeders 5, with quads 7, all 10.
    int64_t Army(size_t n) const {
        int64_t sum = 0;
        for (size_t i = 0; i < n && i < kArmyTypes.size(); ++i) sum += Count(kArmyTypes[i]);
        return sum;
    }
};

void BaseBranch(const Decision& d) {
    const bool guns = d.Has(712);
    const bool quads = guns && d.Has(723);
    const bool rockets = quads && d.Has(732) && d.Has(714);
    if (!d.Has(kWorkVehicleFactory) || !d.Has(kIncinerator))
        d.Run(KiRule::KiTryEconomy);
    else if (!d.Has(kRadarCentre))
        d.Run(KiRule::KiTryBuildRadar);
    else if (guns && d.Count(kGunTower) < kGunTowersFirst)
        d.Run(KiRule::KiTryBuildGunTower);
    else if (quads && d.Count(kGunTower) < kGunTowersLater)
        d.Run(KiRule::KiTryBuildGunTower);
    else if (quads && !d.Has(732))
        d.Run(KiRule::KiTryResearch732);
    else if (rockets && d.Count(kRocketTower) < kRocketTowers)
        d.Run(KiRule::KiTryBuildRocketTower);
    else if (rockets && !d.Has(734))
        d.Run(KiRule::KiTryResearch734);
}

// The unit index: each research level widens the range, now and then. The draws come in this order.
int32_t ArmyIndex(const Decision& d) {
    constexpr int32_t kWiderNowAndThen = 5;  // the wider range when Random(5) gives 1
    // Random(0) gives 0 and draws nothing.
    const auto widened = [](int32_t wide, int32_t narrow) {
        if (rt::Random(kWiderNowAndThen) == 1) return rt::Random(wide);
        return rt::Random(narrow);
    };
    if (!d.Has(712) || !d.Has(722)) return widened(2, 0);
    if (!d.Has(713) || !d.Has(723)) return widened(5, 2);
    if (!d.Has(714) || !d.Has(724)) return widened(9, 5);
    return 1;
}

void ArmyBranch(const Decision& d) {
    const ArmyUnit& unit = kArmy[static_cast<size_t>(ArmyIndex(d))];
    if (d.Count(unit.Type) < kArmyUnitsEnough) d.Run(unit.Rule);
}

void DecideIdle(const Decision& d) {
    if (d.Count(kInventoryEnergy) < kLowEnergy)
        d.Run(KiRule::KiTryBuildSolarCell);
    else if (d.Count(kInventoryMoney) < kKiWealth)
        d.Run(KiRule::KiTryEconomy);
    else if (rt::Random(1) == 0)
        BaseBranch(d);
    else
        ArmyBranch(d);
}

void Answer(const Decision& d, const ThreatReading& threat, PlayerRecord& player) {
    if (d.Army(kArmyTypes.size()) > kArmyToAttackWhenSeen) player.Enemy = threat.LastSeen;
    for (size_t c = 0; c < kAnswers.size(); ++c) {
        if (!threat.Seen[c]) continue;
        for (const ArmyUnit& answer : kAnswers[c])
            if (d.Count(answer.Type) < kAnswersEnough) d.Run(answer.Rule);
    }
    player.Threat = kIdleThreat;
}

// The army passes a threshold for the first kind of factory the player lacks.
void Attack(const Decision& d, int32_t localPlayer, PlayerRecord& player) {
    struct Step {
        int32_t Factory;
        size_t ArmyTypes;
        int64_t Threshold;  // more than this
    };
    constexpr Step kSteps[] = {
        {kSpeederFactory, 3, 7}, {kQuadFactory, 5, 9}, {kTankFactory, 7, 11}, {kRobotFactory, 10, 13}};
    for (const Step& step : kSteps) {
        if (d.Has(step.Factory)) continue;
        if (d.Army(step.ArmyTypes) > step.Threshold) player.Enemy = localPlayer;
        return;
    }
}

}  // namespace

void KiDecide(World& world, const game::Tables& tables, int32_t kiPlayer, const ThreatReading& threat,
              const AiInventory& inventory, KiChoices& choices) {
    PlayerRecord& player = world.Players[static_cast<size_t>(kiPlayer)];
    const Decision d{{inventory, tables.ItemPrice}, choices};
    player.Enemy = 0;
    if (threat.Busy)
        Answer(d, threat, player);
    else
        DecideIdle(d);
    Attack(d, world.LocalPlayer, player);
}

}  // namespace play
