#include "game/play/rules/commands/production_choice.h"

#include "game/play/world/item_ids.h"
#include "game/play/world/players.h"
#include "game/play/world/production_queue.h"
#include "runtime/core/numbers.h"
#include "runtime/core/record_list.h"

namespace play {
namespace {

void Pay(World& world, int64_t amount) {
    if (PlayerRecord* p = FindPlayer(world, world.LocalPlayer)) rt::AddSaturated(p->Money, amount);
}

bool AsksForChange(const ProductionChoice& choice) {
    return choice.QueueChanged || choice.NewCurrentItem != kNoCurrentChange;
}

void Apply(BuildingRecord& b, const ProductionChoice& choice) {
    if (choice.NewCurrentItem != kNoCurrentChange) b.CurrentItem = choice.NewCurrentItem;
    if (choice.QueueChanged) b.Queue = choice.NewQueue;
}

}  // namespace

bool CanAfford(const World& world, int32_t price) {
    const PlayerRecord* p = FindPlayer(world, world.LocalPlayer);
    return p != nullptr && rt::Reaches(p->Money, price);
}

void BuyItem(World& world, std::string_view queue, std::string_view idText, std::string_view valueText,
             int32_t price, ProductionChoice& choice) {
    Pay(world, -int64_t{price});
    choice.NewQueue.assign(queue);
    choice.NewQueue.append(idText);
    choice.NewQueue.append(valueText);
    choice.QueueChanged = true;
}

bool CancelItem(World& world, std::string_view queue, int32_t current, int32_t item, int32_t price,
                ProductionChoice& choice) {
    const size_t at = FindQueueEntry(queue, item);
    if (at != kNoQueueEntry) {
        choice.NewQueue.assign(queue.substr(0, at));
        choice.NewQueue.append(queue.substr(at + kQueueEntryLength));
        choice.QueueChanged = true;
    } else if (item == current) {
        choice.NewCurrentItem = kCancelCurrent;
    } else {
        return false;
    }
    Pay(world, price);
    return true;
}

void ApplyProductionChoice(World& world, const ProductionChoice& choice) {
    if (!world.Buildings.HasCurrent() || !AsksForChange(choice)) return;
    BuildingRecord& chosen = world.Buildings.Current();
    Apply(chosen, choice);
    if (chosen.Type != kResearchLab) return;
    rt::KeepCurrent keep(world.Buildings);
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        BuildingRecord& b = world.Buildings.Current();
        if (b.Type == kResearchLab && b.Owner == world.LocalPlayer) Apply(b, choice);
    }
}

}  // namespace play
