#include "game/play/rules/commands/sale.h"

#include "game/play/rules/commands/selection.h"
#include "game/play/rules/commands/selection_removal.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/players.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

int32_t HalfPrice(const game::Tables& tables, const BuildingRecord& b) {
    return rt::Half(game::PriceOf(tables, IsWallPieceType(b.Type) ? kWallPiece : b.Type));
}

int32_t HalfPrice(const game::Tables& tables, const UnitRecord& u) {
    return rt::Half(game::PriceOf(tables, rt::Round(u.Type)));
}

}  // namespace

int32_t SaleValue(const World& world, const RuleContext& rules) {
    int32_t total = 0;
    world.Buildings.ForEachConst([&](const BuildingRecord& b) {
        if (IsSelected(b)) rt::AddSaturated(total, HalfPrice(rules.Tables, b));
    });
    world.Units.ForEachConst([&](const UnitRecord& u) {
        if (IsSelected(u)) rt::AddSaturated(total, HalfPrice(rules.Tables, u));
    });
    return total;
}

int32_t SellSelection(World& world, const RuleContext& rules) {
    const int32_t total = SaleValue(world, rules);
    if (PlayerRecord* p = FindPlayer(world, world.LocalPlayer)) rt::AddSaturated(p->Money, total);
    DeleteSelection(world);
    return total;
}

}  // namespace play
