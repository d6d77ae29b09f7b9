#include "game/play/rules/unit_pass/neighbour_pass.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/play/rules/units/push_apart.h"
#include "game/play/rules/units/unit_geometry.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/life_state.h"
#include "game/play/world/players.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kEnemyBonus = 10000;
constexpr int32_t kThreatRadius = 384;  // the target scan's threat marks around a work vehicle
constexpr int32_t kNoOffer = 1000000;   // a TargetScan's Best before any offer
constexpr int64_t kLargestBox = 2048;   // beyond this reach the grid saves nothing
constexpr int32_t kMargin = 1;          // a rounded distance below r lies within r + 0.5 pixels

// What s measures of v: the current place of both, as the direct pass takes it when it reaches v.
struct Measure {
    float Dx = 0;
    float Dy = 0;
    int32_t Distance = 0;
};

Measure MeasureFrom(float sx, float sy, const UnitRecord& v) {
    const float dx = sx - v.X * 32.0f;
    const float dy = sy - v.Y * 32.0f;
    return {dx, dy, rt::Round(std::sqrt(dx * dx + dy * dy))};
}

// s meets v: the push, then the scan, as in the direct pass.
void Meet(World& world, UnitRecord& s, UnitRecord& v, float sx, float sy, int32_t enemy, float bandOthers,
          float bandEnemy, TargetScan& scan) {
    const bool ofEnemy = enemy > 0 && v.Owner == enemy;
    const Measure m = MeasureFrom(sx, sy, v);
    // Near on either axis is enough.
    const float near = ofEnemy ? bandEnemy : bandOthers;
    if (!(std::fabs(m.Dx) <= near || std::fabs(m.Dy) <= near)) return;
    const NeighbourContact contact{ofEnemy ? kEnemyBonus : 1, m.Dx, m.Dy, m.Distance};
    PushApart(s, v, contact);
    ScanNeighbours(world, s, v, contact, scan);
}

struct Bands {
    float Others;
    float Enemy;
};

Bands BandsOf(const UnitRecord& s) {
    // In 64 bits: a range from outside may round to the end of the i32 range.
    const int64_t band = int64_t{rt::Round(s.Range)} * 64 + 64;
    return {static_cast<float>(band + 1), static_cast<float>(band + kEnemyBonus)};
}

// The target scan's offer conditions that depend on s alone (ScanNeighbours tests them for every v).
bool CanOffer(const World& world, const UnitRecord& s, const TargetScan& scan) {
    if (s.Stance == 0 || s.Type == kEngineerType || scan.Candidate == 0) return false;
    if (!IsTowerType(s.Type)) return true;
    const PlayerRecord* owner = FindPlayer(world, s.Owner);
    return owner != nullptr && owner->Energy > 0;
}

// The nearest unit of the chosen enemy that the scan would take, lowest list index first among equals.
struct Nearest {
    int32_t Distance = std::numeric_limits<int32_t>::max();
    int32_t Index = -1;
};

constexpr int32_t kCellPixels = 32;

int64_t CellOfPixel(float pixels) {
    return rt::Floor(pixels / kCellPixels);
}

Nearest NearestEnemy(std::span<UnitRecord* const> units, const UnitRecord& s, float sx, float sy,
                     int32_t enemy, int64_t reach, float near, NeighbourSearch& search) {
    Nearest best;
    const auto cx = static_cast<int32_t>(CellOfPixel(sx));
    const auto cy = static_cast<int32_t>(CellOfPixel(sy));
    for (int32_t ring = 0;; ++ring) {
        // Every place in the ring's cells lies this far from s at least.
        const int64_t closest = int64_t{ring - 1} * kCellPixels;
        if (closest > int64_t{best.Distance} + kMargin || closest > reach + kMargin) break;
        search.Candidates.clear();
        if (!search.Cells.CollectRing(cx, cy, ring, search.Candidates)) break;
        for (int32_t i : search.Candidates) {
            const UnitRecord& v = *units[static_cast<size_t>(i)];
            if (&v == &s || v.LifeState != kLifeInPlay || v.Owner != enemy) continue;
            const Measure m = MeasureFrom(sx, sy, v);
            // The direct pass's filter, which keeps out a unit without a finite place.
            if (!(std::fabs(m.Dx) <= near || std::fabs(m.Dy) <= near)) continue;
            if (m.Distance >= reach || m.Distance >= kNoOffer) continue;
            if (m.Distance < best.Distance || (m.Distance == best.Distance && i < best.Index))
                best = {m.Distance, i};
        }
    }
    return best;
}

int32_t OwnerSlot(int32_t owner) {
    return owner >= 0 && owner < kPlayerRecords ? owner : kPlayerRecords;
}

// Whether the pass holds a unit of an owner other than a and b, which only the scan with the small bonus
// can take (units that left the pass still count: that only widens the search).
bool HasUnitsBeside(const NeighbourSearch& search, int32_t a, int32_t b) {
    int32_t others = search.UnitCount - search.UnitsOfOwner[static_cast<size_t>(OwnerSlot(a))];
    if (OwnerSlot(b) != OwnerSlot(a)) others -= search.UnitsOfOwner[static_cast<size_t>(OwnerSlot(b))];
    return others > 0;
}

}  // namespace

void StartNeighbourSearch(World& world, NeighbourSearch& search) {
    search.Cells.Build(world);
    search.LargestRadius = 0;
    search.HasIdZero = false;
    search.UnitsOfOwner.fill(0);
    search.UnitCount = search.Cells.Count();
    for (int32_t k = 0; k < search.Cells.Count(); ++k) {
        const UnitRecord& u = *search.Cells.Unit(k);
        search.LargestRadius = std::max(search.LargestRadius, UnitRadius(u));
        search.HasIdZero = search.HasIdZero || rt::Round(u.Id) == 0;
        search.UnitsOfOwner[static_cast<size_t>(OwnerSlot(u.Owner))] += 1;
    }
}

void RunNeighbourPassDirect(World& world, std::span<UnitRecord* const> units, UnitRecord& s,
                            TargetScan& scan) {
    const float sx = static_cast<float>(rt::Round(s.X * 32.0f));
    const float sy = static_cast<float>(rt::Round(s.Y * 32.0f));
    const int32_t enemy = ChosenEnemy(world, s.Owner);
    const Bands bands = BandsOf(s);
    for (UnitRecord* other : units) {
        if (other == nullptr || other == &s || other->LifeState != kLifeInPlay) continue;
        Meet(world, s, *other, sx, sy, enemy, bands.Others, bands.Enemy, scan);
    }
}

void RunNeighbourPass(World& world, std::span<UnitRecord* const> units, int32_t sIndex, TargetScan& scan,
                      NeighbourSearch& search) {
    UnitRecord& s = *units[static_cast<size_t>(sIndex)];
    const float sx = static_cast<float>(rt::Round(s.X * 32.0f));
    const float sy = static_cast<float>(rt::Round(s.Y * 32.0f));
    const int32_t enemy = ChosenEnemy(world, s.Owner);
    const bool canOffer = CanOffer(world, s, scan);
    // Construction vehicles and harvesters take no hostile unit; a construction vehicle takes its owner's
    // towers to repair.
    const bool takesHostile = s.Type != kConstructionVehicleType && s.Type != kHarvesterType;
    const bool enemyOffers = canOffer && enemy > 0 && enemy != s.Owner && takesHostile;
    // How far from s a unit can be pushed, marked as a threat, or offered with the small bonus: a tower to
    // repair, or a hostile unit not of the enemy (the enemy's nearest unit is found ring by ring below).
    int64_t reach = int64_t{UnitRadius(s)} + std::max(search.LargestRadius, 0);
    if (IsWorkVehicleType(s.Type)) reach = std::max<int64_t>(reach, kThreatRadius);
    const bool smallBonusOffers =
        canOffer && (s.Type == kConstructionVehicleType ||
                     (takesHostile && HasUnitsBeside(search, s.Owner, enemy > 0 ? enemy : s.Owner)));
    if (smallBonusOffers) reach = std::max<int64_t>(reach, int64_t{rt::Round(s.Range)} * 64 + 1 - 32);
    const bool onMap = sx >= 0 && sy >= 0 && sx < static_cast<float>(search.Cells.Width() * kCellPixels) &&
                       sy < static_cast<float>(search.Cells.Height() * kCellPixels);
    if (search.HasIdZero || reach > kLargestBox || !onMap || (canOffer && enemy > 0 && enemy == s.Owner)) {
        RunNeighbourPassDirect(world, units, s, scan);
        for (int32_t k = 0; k < search.Cells.Count(); ++k) search.Cells.Update(k);
        return;
    }
    // Measured before any push of this pass moves a unit: the direct pass measures each unit when it
    // reaches it, and only that visit pushes it.
    const Bands bands = BandsOf(s);
    Nearest nearest;
    if (enemyOffers) {
        nearest = NearestEnemy(units, s, sx, sy, enemy, int64_t{rt::Round(s.Range)} * 64 + kEnemyBonus - 32,
                               bands.Enemy, search);
    }

    const auto box = static_cast<float>(reach + kMargin);
    search.Candidates.clear();
    search.Cells.Collect(CellOfPixel(sx - box), CellOfPixel(sy - box), CellOfPixel(sx + box),
                         CellOfPixel(sy + box), search.Candidates);
    int32_t offeredIndex = -1;
    for (int32_t i : search.Candidates) {
        UnitRecord* v = units[static_cast<size_t>(i)];
        if (v == &s || v->LifeState != kLifeInPlay) continue;
        const TargetScan before = scan;
        Meet(world, s, *v, sx, sy, enemy, bands.Others, bands.Enemy, scan);
        if (scan.Best != before.Best || scan.Candidate != before.Candidate) offeredIndex = i;
        search.Cells.Update(i);
    }
    // The enemy's nearest unit, wherever it stands, comes first when it is nearer, or as near and earlier
    // in the list.
    if (nearest.Index >= 0 && scan.Candidate != 0 &&
        (nearest.Distance < scan.Best || (nearest.Distance == scan.Best && nearest.Index < offeredIndex))) {
        scan.Best = nearest.Distance;
        scan.Candidate = rt::Round(units[static_cast<size_t>(nearest.Index)]->Id);
    }
}

}  // namespace play
