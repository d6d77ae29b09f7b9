#include "game/play/rules/buildings/table_units.h"

#include <utility>

#include "game/play/world/add_records.h"
#include "game/play/world/object_ids.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kNoPlayerOrder = -1;
constexpr float kNoTrack = -100;

}  // namespace

UnitRecord* AddTableUnit(World& world, const game::Tables& tables, UnitRecord unit) {
    const game::UnitRow* row = game::FindInfoRow(tables.Units, rt::Round(unit.Type));
    if (row == nullptr) return nullptr;
    const game::WeaponRow* weapon = game::FindInfoRow(tables.Weapons, row->Weapon);
    if (weapon == nullptr) return nullptr;
    unit.Class = row->Class;
    unit.Hp = unit.MaxHp = static_cast<float>(row->MaxHp);
    unit.TurnRate = static_cast<float>(row->TurnRate);
    unit.MaxSpeed = static_cast<float>(row->MaxSpeed);
    unit.Weapon = row->Weapon;
    unit.Range = static_cast<float>(weapon->Range);
    unit.ShotSpeed = static_cast<float>(weapon->ShotSpeed);
    unit.ReloadTime = static_cast<float>(weapon->ReloadTime);
    unit.CollectPower = static_cast<float>(weapon->CollectPower);
    unit.Damage = static_cast<float>(weapon->Damage);
    unit.RepairPower = static_cast<float>(weapon->RepairPower);
    unit.PlayerOrder = kNoPlayerOrder;
    unit.TrackX = unit.TrackY = unit.TrackHeading = kNoTrack;
    unit.Group = kNoGroup;
    unit.Id = static_cast<float>(TakeObjectId(world));
    world.Units.Last();
    AddUnit(world, std::move(unit));
    return &world.Units.Current();
}

}  // namespace play
