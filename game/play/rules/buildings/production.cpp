#include "game/play/rules/buildings/production.h"

#include <cmath>
#include <optional>

#include "game/play/rules/buildings/table_units.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/players.h"
#include "game/play/world/production_queue.h"
#include "game/play/world/research_fields.h"
#include "runtime/core/record_list.h"

namespace play {
namespace {

constexpr float kFullPower = 1.0f;
constexpr float kLowPower = 0.2f;  // without an energy surplus
constexpr float kUnitSpeed = 2;
constexpr float kUnitHeading = 180;

constexpr int32_t kInfantryDone = 41;
constexpr int32_t kVehicleDone = 42;
constexpr int32_t kWeaponResearchDone = 51;
constexpr int32_t kUnitResearchDone = 52;
constexpr int32_t kRepairResearchDone = 53;
constexpr int32_t kEconomyResearchDone = 54;

constexpr int32_t kBetterSolarCells = 732;
constexpr int32_t kBetterFactory = 733;
constexpr int32_t kBetterIncinerator = 734;

// Maps and save games bring the item in work too: one that is no item, or whose times are no numbers,
// would never finish, and is dropped.
bool IsWorkable(const BuildingRecord& b) {
    return IsProductionItem(b.CurrentItem) && std::isfinite(b.ItemTimeLeft) && std::isfinite(b.ItemTimeTotal);
}

void TakeNextItem(BuildingRecord& b) {
    const std::optional<QueueEntry> entry = TakeQueueEntry(b.Queue);
    b.CurrentItem = entry ? entry->Item : 0;
    b.ItemTimeTotal = entry ? static_cast<float>(entry->Time) : 0.0f;
    b.ItemTimeLeft = b.ItemTimeTotal;
}

int32_t ResearchSpeech(int32_t item) {
    if (item >= 711 && item <= 719) return kWeaponResearchDone;
    if (item >= 721 && item <= 729) return kUnitResearchDone;
    if (item == 731) return kRepairResearchDone;
    if (item >= 732 && item <= 739) return kEconomyResearchDone;
    return 0;
}

// The owner's buildings of one type show the improvement.
void MarkImproved(World& world, int32_t owner, int32_t type, int32_t variant) {
    rt::KeepCurrent keep(world.Buildings);
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        BuildingRecord& b = world.Buildings.Current();
        if (b.Owner == owner && b.Type == type) b.SpriteVariant = variant;
    }
}

void FinishResearch(World& world, Feedback& feedback, BuildingRecord& b) {
    const int32_t item = b.CurrentItem;
    PlayerRecord* owner = FindPlayer(world, b.Owner);
    int32_t* field = owner == nullptr ? nullptr : ResearchField(*owner, item);
    if (field != nullptr) *field = 1;
    if (item == kBetterSolarCells) MarkImproved(world, b.Owner, kSolarCell, 2);
    if (item == kBetterFactory) MarkImproved(world, b.Owner, kWorkVehicleFactory, 1);
    if (item == kBetterIncinerator) MarkImproved(world, b.Owner, kIncinerator, 1);
    const int32_t speech = ResearchSpeech(item);
    if (speech != 0 && b.Owner == world.LocalPlayer) feedback.Speak(speech);
    b.CurrentItem = 0;
}

UnitRecord* FinishUnit(World& world, const RuleContext& context, Feedback& feedback, BuildingRecord& b) {
    const float type = static_cast<float>(b.CurrentItem);
    // The centre of the footprint's bottom-right cell.
    const float x = b.TileX + static_cast<float>(b.Width) / 64 - 0.5f;
    const float y = b.TileY + static_cast<float>(b.Height) / 64 - 0.5f;
    // A move order to the rally point.
    UnitRecord* unit = AddTableUnit(world, context.Tables,
                                    {.Type = type,
                                     .Owner = b.Owner,
                                     .X = x,
                                     .Y = y,
                                     .Heading = kUnitHeading,
                                     .Speed = kUnitSpeed,
                                     .TargetId = 0,
                                     .DestX = b.RallyX,
                                     .DestY = b.RallyY,
                                     .Stance = b.Stance,
                                     .WaypointX = b.RallyX,
                                     .WaypointY = b.RallyY});
    if (unit != nullptr && b.Owner == world.LocalPlayer)
        feedback.Speak(IsInfantryType(type) ? kInfantryDone : kVehicleDone);
    b.CurrentItem = 0;
    return unit;
}

}  // namespace

void AdvanceProduction(World& world, const RuleContext& context, BuildingRecord& b) {
    if (b.Type == kIncinerator) return;
    if (b.CurrentItem != 0 && !IsWorkable(b)) b.CurrentItem = 0;
    if (b.CurrentItem == 0) TakeNextItem(b);
    const PlayerRecord* owner = FindPlayer(world, b.Owner);
    const float factor = owner != nullptr && owner->Energy > 0 ? kFullPower : kLowPower;
    if (!(b.ItemTimeLeft > 0)) return;
    float step = context.Settings.GameSpeed * factor;
    if (b.Type == kResearchLab) step *= static_cast<float>(owner == nullptr ? 0 : owner->ResearchLabs);
    b.ItemTimeLeft -= step;
}

UnitRecord* FinishItem(World& world, const RuleContext& context, Feedback& feedback, BuildingRecord& b) {
    if (!(b.ItemTimeLeft <= 0)) return nullptr;
    if (IsUnitItem(b.CurrentItem)) return FinishUnit(world, context, feedback, b);
    if (IsResearchItem(b.CurrentItem)) FinishResearch(world, feedback, b);
    return nullptr;
}

}  // namespace play
