#include "game/play/rules/ai/ki_tick.h"

#include <optional>

#include "game/play/rules/ai/ai_inventory.h"
#include "game/play/rules/ai/control_mask.h"
#include "game/play/rules/ai/ki_decide.h"
#include "game/play/rules/ai/ki_orders.h"
#include "game/play/rules/ai/ki_placement.h"
#include "game/play/rules/ai/ki_state.h"
#include "game/play/rules/ai/site_search.h"
#include "game/play/rules/ai/threat.h"

namespace play {
namespace {

constexpr int32_t kComputerOn = 1;

void Build(World& world, const RuleContext& rules, int32_t player, int32_t item, int32_t& money,
           int32_t& kiState) {
    const std::optional<SiteCell> base = FindBasePoint(world, player);
    if (!base) return;
    const std::optional<SiteCell> site = SearchSite(world, item, *base);
    if (!site) {
        kiState = kKiNoSite;
        return;
    }
    PlaceComputerBuilding(world, rules.Tables, player, item, *site, rules.Settings.Schwierigkeitsgrad, money);
}

}  // namespace

void KiPlayerTick(World& world, const RuleContext& rules, int32_t kiPlayer, int32_t& kiState) {
    if (rules.Settings.F9_Computer != kComputerOn || !IsPlayerNumber(kiPlayer)) return;
    PlayerRecord& player = world.Players[static_cast<size_t>(kiPlayer)];
    const bool mustWait = KeepStancesAndSeeWait(world, kiPlayer);
    const ThreatReading threat = ReadThreat(player.Threat, world.PlayerCount);
    kiState = NextKiState(kiState, mustWait, threat.Busy);
    if (kiState != kKiAct) return;

    AiInventory inventory;
    FillAiInventory(world, kiPlayer, inventory);
    KiChoices choices;
    KiDecide(world, rules.Tables, kiPlayer, threat, inventory, choices);
    ApplyControlMask(player.AiMask, choices, player.Enemy);

    const int32_t difficulty = rules.Settings.Schwierigkeitsgrad;
    int32_t& money = inventory.Money();
    if (choices.Research > 0)
        OrderResearch(world, rules.Tables, kiPlayer, choices.Research, difficulty, money);
    if (choices.Unit > 0)
        OrderUnits(world, rules.Tables, kiPlayer, choices.Unit, choices.Produce, difficulty, money);
    if (choices.Build > 0) Build(world, rules, kiPlayer, choices.Build, money, kiState);
    player.Money = money;
}

}  // namespace play
