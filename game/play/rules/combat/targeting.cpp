#include "game/play/rules/combat/targeting.h"

#include <array>
#include <cmath>
#include <string>

#include "game/play/world/item_ids.h"
#include "game/play/world/life_state.h"
#include "game/play/world/players.h"
#include "runtime/core/numbers.h"
#include "runtime/core/record_list.h"

namespace play {
namespace {

constexpr int32_t kThreatRadius = 384;  // pixels around a work vehicle or tower
constexpr int32_t kThreatFlags = 6;     // one per unit class
constexpr int32_t kEnemyBonus = 10000;

bool IsConstructionVehicle(const UnitRecord& u) {
    return u.Type == kConstructionVehicleType;
}
bool IsHarvester(const UnitRecord& u) {
    return u.Type == kHarvesterType;
}

// Flag c of the six and the owner seen last, written over the owner's threat string.
void MarkThreat(std::string& threat, int32_t unitClass, int32_t seenOwner) {
    std::array<char, kThreatFlags + 1 + 12> text{};
    for (int32_t i = 0; i < kThreatFlags; ++i) {
        text[static_cast<size_t>(i)] =
            static_cast<size_t>(i) < threat.size() ? threat[static_cast<size_t>(i)] : '0';
    }
    // A class from outside the table marks no flag, but the owner is still seen.
    if (unitClass >= 1 && unitClass <= kThreatFlags) text[static_cast<size_t>(unitClass - 1)] = '1';
    text[kThreatFlags] = '|';
    const std::string owner = std::to_string(seenOwner);  // short enough to stay without an allocation
    threat.assign(text.data(), kThreatFlags + 1);
    threat += owner;
}

// The reach of a weapon range R for targets: 64 R + bonus - 32 pixels.
int64_t Reach(float range, int32_t bonus) {
    return int64_t{rt::Round(range)} * 64 + bonus - 32;
}

// The distance in whole pixels from the unit to the building's centre.
int32_t DistanceToBuilding(const UnitRecord& u, const BuildingRecord& b) {
    const float dx = u.X * 32.0f - (b.TileX * 32.0f + static_cast<float>(b.Width) / 4.0f);
    const float dy = u.Y * 32.0f - (b.TileY * 32.0f + static_cast<float>(b.Height) / 4.0f);
    return rt::Round(std::sqrt(dx * dx + dy * dy));
}

void Offer(TargetScan& scan, int32_t d, int32_t id) {
    scan.Best = d;
    scan.Candidate = id;
}

}  // namespace

void ScanNeighbours(World& world, UnitRecord& s, const UnitRecord& v, const NeighbourContact& contact,
                    TargetScan& scan) {
    const int32_t d = contact.Distance;
    PlayerRecord* owner = FindPlayer(world, s.Owner);
    if (IsWorkVehicleType(s.Type) && d < kThreatRadius && v.Owner != s.Owner && owner != nullptr) {
        MarkThreat(owner->Threat, v.Class, v.Owner);
    }
    if (d >= Reach(s.Range, contact.Bonus) || d >= scan.Best) return;
    if (s.Stance == kStancePassive || s.Type == kEngineerType || scan.Candidate == 0) return;
    // There are no alliances: every other owner is hostile.
    const bool hostile = v.Owner != s.Owner && !IsConstructionVehicle(s) && !IsHarvester(s);
    const bool towerToRepair =
        v.Owner == s.Owner && IsTowerType(v.Type) && IsConstructionVehicle(s) && v.Hp < v.MaxHp;
    if (!hostile && !towerToRepair) return;
    // Towers take units only while their owner's energy balance is positive.
    if (IsTowerType(s.Type) && (owner == nullptr || owner->Energy <= 0)) return;
    Offer(scan, d, rt::Round(v.Id));
}

void ChooseTarget(World& world, UnitRecord& unit, TargetScan& scan) {
    rt::KeepCurrent<BuildingRecord> keep(world.Buildings);
    const int32_t enemy = ChosenEnemy(world, unit.Owner);
    // No stance test here: even passive units and engineers go for the chosen enemy's buildings, from
    // anywhere on the map.
    if (!IsConstructionVehicle(unit) && !IsHarvester(unit)) {
        const int64_t reach = Reach(unit.Range, enemy > 0 ? kEnemyBonus : 1);
        for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
            const BuildingRecord& b = world.Buildings.Current();
            if (b.LifeState < kLifeInPlay || b.Owner != enemy) continue;
            const int32_t d = DistanceToBuilding(unit, b);
            if (d < reach && d < scan.Best && scan.Candidate != 0) Offer(scan, d, b.Id);
        }
    }
    if (IsConstructionVehicle(unit) && unit.Stance != kStancePassive) {
        const int64_t reach = int64_t{rt::Round(unit.Range * 32.0f * 8.0f)} - 32;
        for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
            const BuildingRecord& b = world.Buildings.Current();
            if (b.LifeState < kLifeInPlay || b.Owner != unit.Owner) continue;
            if (!(b.Progress < b.ProgressTotal || b.Hp < b.MaxHp)) continue;
            const int32_t d = DistanceToBuilding(unit, b);
            if (d < reach && d < scan.Best && scan.Candidate != 0) Offer(scan, d, b.Id);
        }
    }
    // Only a target the player gave is kept against a nearer candidate.
    const auto c = static_cast<float>(scan.Candidate);
    if (scan.Candidate <= 0 || c == unit.TargetId || unit.PlayerOrder == 1) return;
    const float dx = (unit.X - unit.DestX) * 32.0f;
    const float dy = (unit.Y - unit.DestY) * 32.0f;
    if (static_cast<float>(scan.Best) < std::sqrt(dx * dx + dy * dy) - 128.0f) {
        // Much nearer than where it was going: the old path is no use.
        unit.Path.clear();
        unit.DestX = unit.WaypointX = unit.X;
        unit.DestY = unit.WaypointY = unit.Y;
    }
    unit.TargetId = c;
}

}  // namespace play
