#include "game/play/rules/combat/shot_hits.h"

#include <algorithm>
#include <cmath>

#include "game/play/rules/harvest/harvesting.h"
#include "game/play/rules/units/unit_geometry.h"
#include "game/play/rules/units/unit_hunters.h"
#include "game/play/rules/units/unit_removal.h"
#include "game/play/rules/units/unit_stops.h"
#include "game/play/rules/view_window.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/life_state.h"
#include "game/play/world/players.h"
#include "game/play/world/shot_kinds.h"
#include "runtime/core/numbers.h"
#include "runtime/core/record_list.h"

namespace play {
namespace {

constexpr float kUnitNear = 64;       // pixels on each axis from the unit's centre
constexpr float kBuildingNear = 128;  // pixels on each axis from the top-left corner
// Warnings, whatever the speech setting says: sounds, not speech.
constexpr int32_t kBuildingUnderFire = 72;  // "Gebaeude_unter_Beschuss"
constexpr int32_t kUnderAttack = 74;        // "Wir_werden_angegriffen"

void Count(World& world, int32_t owner, int32_t PlayerRecord::*counter) {
    if (PlayerRecord* p = FindPlayer(world, owner)) p->*counter += 1;
}

float Distance(const ShotRecord& shot, float x, float y) {
    const float dx = shot.X - x;
    const float dy = shot.Y - y;
    return std::sqrt(dx * dx + dy * dy);
}

bool HitsUnit(const ShotRecord& shot, const UnitRecord& u) {
    if (!(Distance(shot, u.X * 32.0f, u.Y * 32.0f) < static_cast<float>(UnitRadius(u))) ||
        shot.Kind == kCollectShot)
        return false;
    // Own units are safe but for a damaged own tower under the hammer.
    return shot.Owner != u.Owner || (shot.Kind == kHammerShot && IsTowerType(u.Type) && u.Hp != u.MaxHp);
}

void HitUnit(World& world, const RuleContext& context, Feedback& feedback, const ShotRecord& shot,
             UnitRecord& u) {
    u.Hp += shot.RepairPower;
    if (shot.Kind < kCaptureShot) {
        // Kinds below 3001 come only from outside; the table gives them no damage.
        const int32_t weapon = rt::Round(shot.Kind - 3000.0f);
        u.Hp -=
            shot.Damage * static_cast<float>(game::DamageFactor(context.Tables, weapon, u.Class)) / 1000.0f;
        if (u.Owner == world.LocalPlayer && rt::Random(20) == 1 && !IsUnitNearScreen(context.View, u))
            feedback.Sound(kUnderAttack);
    }
}

void SettleUnit(World& world, const RuleContext& context, Feedback& feedback, ShotRecord& shot,
                UnitRecord& u) {
    if (HitsUnit(shot, u)) {
        HitUnit(world, context, feedback, shot, u);
        shot.Lifetime = 0;
    }
    const auto id = static_cast<float>(rt::Round(u.Id));
    // The blow that lifts a tower past full health ends its repair.
    if (shot.Kind == kHammerShot && u.Hp > u.MaxHp) ReleaseHunters(world, id);
    // Also a unit brought to 0 by other means: the shot passing it is credited with the kill.
    if (u.Hp <= 0 && u.LifeState == kLifeInPlay) {
        Count(world, shot.Owner, &PlayerRecord::UnitsKilled);
        Count(world, u.Owner, &PlayerRecord::UnitsLost);
        StopHunters(world, id, [](UnitRecord& hunter) {
            HaltUnit(hunter);
            return false;
        });
        u.LifeState = kLifeKilled;
    }
}

bool HitsBuilding(const ShotRecord& shot, const BuildingRecord& b) {
    const float cx = b.TileX * 32.0f + static_cast<float>(b.Width) / 4.0f;
    const float cy = b.TileY * 32.0f + static_cast<float>(b.Height) / 4.0f;
    if (!(Distance(shot, cx, cy) < static_cast<float>(b.Width) / 4.0f)) return false;
    // The hammer passes through a finished, whole building; only an incinerator takes a collecting shot.
    const bool hammerHasWork = b.Progress != b.ProgressTotal || b.Hp != b.MaxHp;
    return (shot.Kind != kHammerShot || hammerHasWork) &&
           (b.Type == kIncinerator || shot.Kind != kCollectShot);
}

bool IsBuildingNearScreen(const ViewWindow& view, const BuildingRecord& b) {
    return IsNearScreen(view.ScreenHeight, MapToScreen(b.TileX * 32.0f, view.CameraX, view.ZoomScale),
                        MapToScreen(b.TileY * 32.0f, view.CameraY, view.ZoomScale));
}

// Every unit aiming at the building is released; the engineers among them go into it when it changes hands.
void Capture(World& world, const ShotRecord& shot, BuildingRecord& b) {
    const bool takeover = shot.Owner != b.Owner;
    StopHunters(world, static_cast<float>(b.Id), [&](UnitRecord& u) {
        ReleaseUnit(u);
        return takeover && u.Type == kEngineerType;
    });
    b.Owner = shot.Owner;
}

void HitBuilding(World& world, const RuleContext& context, Feedback& feedback, ShotRecord& shot,
                 BuildingRecord& b) {
    // First repaired to full health, then each further blow builds on.
    b.Hp += shot.RepairPower;
    if (b.Hp > b.MaxHp) b.Progress += shot.RepairPower;
    shot.Lifetime = 0;
    b.Hp -= shot.Damage;
    if (b.Owner == world.LocalPlayer && rt::Random(10) == 1 && shot.Kind < kFirstToolShot &&
        !IsBuildingNearScreen(context.View, b))
        feedback.Sound(kBuildingUnderFire);
    // Unfinished buildings do not stand fire.
    if (b.Progress < b.ProgressTotal && shot.Damage > 0) b.Hp = 0;
    if (shot.Kind == kHammerShot && b.Hp > b.MaxHp && b.Progress > b.ProgressTotal)
        ReleaseHunters(world, static_cast<float>(b.Id));
    if (shot.Kind == kCaptureShot) Capture(world, shot, b);
    if (shot.Kind == kCollectShot) UnloadSpice(world, shot, b);
}

void SettleBuilding(World& world, const RuleContext& context, Feedback& feedback, ShotRecord& shot,
                    BuildingRecord& b) {
    if (HitsBuilding(shot, b)) HitBuilding(world, context, feedback, shot, b);
    if (b.Hp <= 0 && b.LifeState == kLifeInPlay) {
        Count(world, shot.Owner, &PlayerRecord::BuildingsDestroyed);
        Count(world, b.Owner, &PlayerRecord::BuildingsLost);
        ReleaseHunters(world, static_cast<float>(b.Id));
        b.LifeState = kLifeKilled;  // the building pass plays its end
    }
    if (b.Hp > b.MaxHp) b.Hp = b.MaxHp;
    if (b.Progress > b.ProgressTotal) b.Progress = b.ProgressTotal;
}

// The shot against one unit it meets.
void Meet(World& world, const RuleContext& context, Feedback& feedback, ShotRecord& shot, UnitRecord& u) {
    if (u.LifeState < kLifeInPlay) return;
    if (std::fabs(shot.X - u.X * 32.0f) <= kUnitNear && std::fabs(shot.Y - u.Y * 32.0f) <= kUnitNear)
        SettleUnit(world, context, feedback, shot, u);
    if (u.Hp > u.MaxHp) u.Hp = u.MaxHp;
}

}  // namespace

void HitUnits(World& world, const RuleContext& context, Feedback& feedback, ShotRecord& shot) {
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next())
        Meet(world, context, feedback, shot, world.Units.Current());
}

void StartShotTargets(World& world, ShotTargets& targets) {
    targets.Cells.Build(world);
    targets.AllMet = false;
}

void HitUnits(World& world, const RuleContext& context, Feedback& feedback, ShotRecord& shot,
              ShotTargets& targets) {
    if (!targets.AllMet) {
        for (int32_t k = 0; k < targets.Cells.Count(); ++k)
            Meet(world, context, feedback, shot, *targets.Cells.Unit(k));
        targets.AllMet = true;
        return;
    }
    // The cells of the near box, in list order; a unit without a finite place is never near.
    const auto cell = [](float pixels) { return rt::Floor(pixels / 32.0f); };
    targets.Candidates.clear();
    targets.Cells.Collect(cell(shot.X - kUnitNear), cell(shot.Y - kUnitNear), cell(shot.X + kUnitNear),
                          cell(shot.Y + kUnitNear), targets.Candidates);
    for (int32_t k : targets.Candidates) Meet(world, context, feedback, shot, *targets.Cells.Unit(k));
}

void HitBuildings(World& world, const RuleContext& context, Feedback& feedback, ShotRecord& shot) {
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        BuildingRecord& b = world.Buildings.Current();
        if (b.LifeState < kLifeInPlay) continue;
        if (std::fabs(shot.X - b.TileX * 32.0f) <= kBuildingNear &&
            std::fabs(shot.Y - b.TileY * 32.0f) <= kBuildingNear)
            SettleBuilding(world, context, feedback, shot, b);
    }
}

}  // namespace play
