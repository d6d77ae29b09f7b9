#include "game/play/rules/ai/ai_inventory.h"

#include "game/play/world/research_fields.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

void Count(AiInventory& inventory, int64_t type) {
    if (type < kFirstCountedType || type > kLastCountedType) return;
    rt::AddSaturated(inventory.Entries[static_cast<size_t>(type)], 1);
}

}  // namespace

void FillAiInventory(const World& world, int32_t player, AiInventory& inventory) {
    inventory.Entries.fill(0);
    const PlayerRecord& record = world.Players[static_cast<size_t>(player)];
    inventory.Entries[kInventoryMoney] = record.Money;
    inventory.Entries[kInventoryEnergy] = record.Energy;
    for (const int32_t item : kResearchItems)
        inventory.Entries[static_cast<size_t>(item)] = ResearchValue(record, item);
    world.Buildings.ForEachConst([&](const BuildingRecord& b) {
        if (b.Owner == player) Count(inventory, b.Type);
    });
    world.Units.ForEachConst([&](const UnitRecord& u) {
        if (u.Owner == player) Count(inventory, rt::Round(u.Type));
    });
}

}  // namespace play
