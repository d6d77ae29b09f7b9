// Shot flight in sub-steps, hits on units and buildings, damage by the table, repair, construction,
// capture, kills and losses, and the plasma split.
#include "game/play/rules/combat/shots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/play/rules/unit_pass/unit_pass.h"
#include "game/testing/test_objects.h"
#include "game/testing/unit_world.h"

namespace play {
namespace {

constexpr int32_t kBuilding = 1100;  // 128 x 128: 2 x 2 cells

class ShotsTest : public testing::Test {
  protected:
    ShotsTest() { world().PictureSizes.Set(kBuilding, 128, 128); }
    World& world() { return w.world(); }
    // A shot standing still at the pixel (x, y), appended to Shots.
    ShotRecord& Shot(float kind, int32_t owner, float x, float y, float damage = 10, float repair = 0,
                     float lifetime = 10) {
        world().Shots.Last();
        AddShot(world(), 7, kind, 16, owner, x, y, 0, 0, damage, repair, lifetime);
        return world().Shots.Current();
    }
    BuildingRecord& Building(float tileX, float tileY, int32_t owner, int32_t id) {
        world().Buildings.Last();
        AddTestBuilding(world(), kBuilding, tileX, tileY, owner);
        world().Buildings.Current().Id = id;
        return world().Buildings.Current();
    }
    UnitWorld w;
};

TEST_F(ShotsTest, AShotFliesOneStepPerGameSecondAndEndsWithItsLifetime) {
    w.session.Settings.GameSpeed = 4;
    AddShot(world(), 7, 3001, 16, 1, 100, 100, 90, 20, 10, 0, 3);
    UpdateShots(w.world(), w.rules(), w.feedback);
    EXPECT_TRUE(world().Shots.Empty()) << "deleted in the third sub-step";
    AddShot(world(), 7, 3001, 16, 1, 100, 100, 90, 20, 10, 0, 5);
    UpdateShots(w.world(), w.rules(), w.feedback);
    ASSERT_EQ(world().Shots.Count(), 1u);
    const ShotRecord& s = world().Shots.Current();
    EXPECT_EQ(s.Lifetime, 1);
    EXPECT_NEAR(s.X, 100, 1e-3);
    EXPECT_NEAR(s.Y, 108, 1e-3) << "four sub-steps of 20 / 10 pixels";
    // Each sub-step leaves a trail particle of the weapon's impact kind.
    size_t trail = 0;
    world().Effects.ForEachConst(
        [&](const EffectRecord& e) { trail += e.Sprite == 3101 && e.Size == 8 ? 1 : 0; });
    EXPECT_EQ(trail, 3u + 4u);
}

TEST_F(ShotsTest, AGameSpeedFromOutsideGivesAtMostSixteenSubSteps) {
    const struct {
        float speed;
        float lifetimeAfter;
    } cases[] = {{16, 84}, {17, 84}, {1000, 84}, {1, 99}, {-5, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        w.session.Settings.GameSpeed = c.speed;
        world().Shots.Clear();
        AddShot(world(), 7, 3001, 16, 1, 100, 100, 90, 0, 10, 0, 100);
        UpdateShots(w.world(), w.rules(), w.feedback);
        ASSERT_EQ(world().Shots.Count(), 1u);
        EXPECT_EQ(world().Shots.Current().Lifetime, c.lifetimeAfter);
    }
}

TEST_F(ShotsTest, EachWeaponLeavesItsOwnTrailAndTheToolsNone) {
    struct Case {
        float kind;
        float maxSpeed, spread;  // speed 0 to maxSpeed, direction within spread of the shot's
        float minAlpha, maxAlpha;
    };
    const Case cases[] = {
        {3001, 0, 0, 100, 155}, {3002, 0, 0, 100, 155},  {3003, 0, 0, 155, 155},
        {3004, 0, 0, 100, 155}, {3005, 30, 50, 55, 155}, {3006, 20, 30, 55, 155},
    };
    w.session.Settings.GameSpeed = 16;
    w.session.Display.ScreenScale = 0.75f;
    rt::SeedRandom(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        world().Shots.Clear();
        world().Effects.Clear();
        // Standing still at (1001, 1003) with a heading of 90: 16 sub-steps of 30 frames.
        AddShot(world(), 7, c.kind, 14, 1, 1001, 1003, 90, 0, 0, 0, 1000);
        for (int32_t frame = 0; frame < 30; ++frame) UpdateShots(w.world(), w.rules(), w.feedback);
        ASSERT_EQ(world().Effects.Count(), 480u);
        float fastest = 0, widest = 0, lowest = 255, highest = 0;
        world().Effects.ForEachConst([&](const EffectRecord& e) {
            EXPECT_EQ(e.Sprite, c.kind - 3000 + 3100);
            EXPECT_EQ(e.Size, 8);
            EXPECT_EQ(e.X, 751);  // 1001 x 0.75 = 750.75
            EXPECT_EQ(e.Y, 752);  // 752.25
            fastest = std::max(fastest, e.Speed);
            widest = std::max(widest, std::fabs(e.Direction - 90));
            lowest = std::min(lowest, e.Alpha);
            highest = std::max(highest, e.Alpha);
        });
        // 480 draws reach within a few of each end.
        EXPECT_LE(fastest, c.maxSpeed);
        EXPECT_GE(fastest, c.maxSpeed * 0.9f);
        EXPECT_LE(widest, c.spread);
        EXPECT_GE(widest, c.spread * 0.9f);
        EXPECT_GE(lowest, c.minAlpha);
        EXPECT_LE(lowest, c.minAlpha + 5);
        EXPECT_LE(highest, c.maxAlpha);
        EXPECT_GE(highest, c.maxAlpha - 5);
    }
    for (float tool : {3007.0f, 3011.0f, 3012.0f}) {
        world().Shots.Clear();
        world().Effects.Clear();
        AddShot(world(), 7, tool, 16, 1, 1001, 1003, 90, 0, 0, 0, 1000);
        UpdateShots(w.world(), w.rules(), w.feedback);
        EXPECT_TRUE(world().Effects.Empty()) << tool;
    }
}

TEST_F(ShotsTest, DamageToUnitsFollowsTheTable) {
    w.session.Tables.DamageTable[2][4] = 400;
    w.session.Tables.DamageTable[1][1] = 1000;
    w.session.Tables.DamageTable[5][6] = 250;
    struct Case {
        float kind;
        int32_t unitClass;
        float damage;
        float repair;
        float hpAfter;
    } const cases[] = {
        {3002, 4, 11, 0, 95.6f},  // a "Kugel" on a tank: 11 x 400 / 1000
        {3001, 1, 10, 0, 90},    {3005, 6, 10, 0, 97.5f}, {3002, 1, 10, 0, 100},  // no entry: no damage
        {3007, 4, 10, 0, 100},                                                    // capture: none to units
        {3011, 4, 0, 5, 85},  // hammer: repairs an enemy too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        world().Units.Clear();
        world().Shots.Clear();
        UnitRecord& u = w.Add(kTank, 5.5f, 5.5f, 2);
        u.Class = c.unitClass;
        u.Hp = c.kind == 3011 ? 80 : 100;
        Shot(c.kind, 1, 176, 176, c.damage, c.repair);
        UpdateShots(w.world(), w.rules(), w.feedback);
        EXPECT_NEAR(u.Hp, c.hpAfter, 1e-4);
        EXPECT_TRUE(world().Shots.Empty()) << "a hit ends the shot";
    }
}

TEST_F(ShotsTest, AShotHitsEveryEnemyItOverlapsButNoOwnUnit) {
    w.session.Tables.DamageTable[4][4] = 1000;
    UnitRecord& a = w.Add(kTank, 5.5f, 5.5f, 2);
    UnitRecord& own = w.Add(kTank, 5.6f, 5.5f, 1);
    UnitRecord& b = w.Add(kTank, 5.7f, 5.5f, 3);
    UnitRecord& far = w.Add(kTank, 6.5f, 5.5f, 2);  // 32 pixels off: outside its radius of 16
    Shot(3004, 1, 179, 176);
    UpdateShots(w.world(), w.rules(), w.feedback);
    EXPECT_EQ(a.Hp, 90);
    EXPECT_EQ(b.Hp, 90);
    EXPECT_EQ(own.Hp, 100);
    EXPECT_EQ(far.Hp, 100);
    EXPECT_TRUE(world().Shots.Empty());
}

TEST_F(ShotsTest, AKillIsCountedAndItsHuntersStop) {
    w.session.Tables.DamageTable[1][4] = 1000;
    UnitRecord& victim = w.Add(kTank, 5.5f, 5.5f, 2);
    victim.Hp = 5;
    UnitRecord& hunter = w.Add(kTank, 9.5f, 5.5f, 1);
    hunter.TargetId = victim.Id;
    hunter.TurnVelocity = 0.8f;
    hunter.Path = "ab";
    Shot(3001, 1, 176, 176);
    UpdateShots(w.world(), w.rules(), w.feedback);
    EXPECT_EQ(victim.LifeState, 1);
    EXPECT_EQ(world().Players[1].UnitsKilled, 1);
    EXPECT_EQ(world().Players[2].UnitsLost, 1);
    EXPECT_EQ(hunter.TargetId, -1);
    EXPECT_EQ(hunter.TurnVelocity, 0);
    EXPECT_EQ(hunter.Path, "");
    // A dying unit is not killed twice.
    Shot(3001, 1, 176, 176);
    UpdateShots(w.world(), w.rules(), w.feedback);
    EXPECT_EQ(world().Players[1].UnitsKilled, 1);
}

TEST_F(ShotsTest, AUnitBroughtToZeroOtherwiseDiesAtTheNextShotPassingNear) {
    UnitRecord& u = w.Add(kTank, 5.5f, 5.5f, 2);
    u.Hp = 0;
    Shot(3001, 3, 176 + 60, 176 - 60, 0);  // within 64 pixels on both axes, no hit
    UpdateShots(w.world(), w.rules(), w.feedback);
    EXPECT_EQ(u.LifeState, 1);
    EXPECT_EQ(world().Players[3].UnitsKilled, 1);
    EXPECT_EQ(world().Shots.Count(), 1u);
}

TEST_F(ShotsTest, ATankHuntsDownAnEnemyFrameByFrame) {
    w.session.Settings.GameSpeed = 4;
    w.session.Settings.Effekt_Sound = 0;
    w.session.Tables.DamageTable[1][4] = 1000;
    UnitRecord& enemy = w.Add(kTank, 14.5f, 9.5f, 2);  // 288 pixels off: beyond reach at first
    enemy.Stance = 0;
    const float enemyId = enemy.Id;
    UnitRecord& tank = w.Add(kTank, 5.5f, 9.5f);
    tank.Range = 5;
    tank.Damage = 25;
    int32_t frames = 0;
    bool gone = false;
    while (!gone && frames < 2000) {
        UpdateShots(w.world(), w.rules(), w.feedback);
        UpdateUnits(w.world(), w.rules(), w.feedback);
        ++frames;
        gone = true;
        world().Units.ForEachConst([&](const UnitRecord& u) { gone = gone && u.Id != enemyId; });
    }
    ASSERT_TRUE(gone) << "still alive after " << frames << " frames";
    EXPECT_EQ(world().Players[1].UnitsKilled, 1);
    EXPECT_EQ(world().Players[2].UnitsLost, 1);
    EXPECT_EQ(tank.TargetId, -1) << "the hunter was stopped by the kill";
}

TEST_F(ShotsTest, TheHammerRepairsADamagedOwnTowerAndTheLastBlowReleasesTheBuilders) {
    UnitRecord& tower = w.Add(kTower, 5, 5);  // at the cell centre (5.5, 5.5)
    tower.Hp = 97;
    UnitRecord& builder = w.Add(kBuilder, 7.5f, 5.5f);
    builder.TargetId = tower.Id;
    UnitRecord& whole = w.Add(kTower, 9, 5);
    Shot(3011, 1, 176, 176, 0, 5);
    Shot(3011, 1, 304, 176, 0, 5);  // passes through a whole own tower
    UpdateShots(w.world(), w.rules(), w.feedback);
    EXPECT_EQ(tower.Hp, 100) << "102, capped";
    EXPECT_EQ(builder.TargetId, -1);
    EXPECT_EQ(whole.Hp, 100);
    EXPECT_EQ(world().Shots.Count(), 1u);
}

TEST_F(ShotsTest, HammerBlowsRepairFirstThenBuildAndTheBlowPastTheTotalReleasesTheBuilders) {
    BuildingRecord& b = Building(10, 10, 1, 555);
    b.Hp = 93;
    b.Progress = 3;
    UnitRecord& builder = w.Add(kBuilder, 8.5f, 10.5f);
    builder.TargetId = 555;
    const auto blow = [&] {
        Shot(3011, 1, 352, 352, 0, 5);
        UpdateShots(w.world(), w.rules(), w.feedback);
    };
    blow();
    EXPECT_EQ(b.Hp, 98);
    EXPECT_EQ(b.Progress, 3) << "repaired first";
    blow();
    EXPECT_EQ(b.Hp, 100);
    EXPECT_EQ(b.Progress, 8) << "103 is above full health: the blow also builds";
    EXPECT_EQ(builder.TargetId, 555);
    blow();
    EXPECT_EQ(b.Progress, 10) << "13, capped";
    EXPECT_EQ(builder.TargetId, -1);
    EXPECT_EQ(b.LifeState, 0);
    blow();
    EXPECT_EQ(world().Shots.Count(), 1u) << "a finished whole building lets the hammer pass";
}

TEST_F(ShotsTest, OwnShotsHitOwnBuildingsAndUnfinishedOnesFallAtOnce) {
    BuildingRecord& own = Building(10, 10, 1, 555);
    BuildingRecord& site = Building(3, 10, 2, 556);
    site.Progress = 9;
    UnitRecord& hunter = w.Add(kTank, 1.5f, 1.5f);
    hunter.TargetId = 556;
    Shot(3002, 1, 352, 352, 11);
    Shot(3002, 1, 128, 352, 1);
    UpdateShots(w.world(), w.rules(), w.feedback);
    EXPECT_EQ(own.Hp, 89) << "plain damage, no table";
    EXPECT_EQ(own.LifeState, 0);
    EXPECT_EQ(site.Hp, 0);
    EXPECT_EQ(site.LifeState, 1);
    EXPECT_EQ(world().Players[1].BuildingsDestroyed, 1);
    EXPECT_EQ(world().Players[2].BuildingsLost, 1);
    EXPECT_EQ(hunter.TargetId, -1);
}

TEST_F(ShotsTest, ACaptureShotTakesTheBuildingAndTheEngineersGoIntoIt) {
    BuildingRecord& b = Building(10, 10, 1, 555);
    b.Queue = "2101      ";
    b.Progress = 7;
    b.CurrentItem = 2201;
    b.ItemTimeLeft = 90;
    for (int32_t owner : {2, 1}) {
        UnitRecord& engineer = w.Add(2107, 8.5f, 10.5f, owner);
        engineer.TargetId = 555;
    }
    UnitRecord& tank = w.Add(kTank, 8.5f, 12.5f, 2);
    tank.TargetId = 555;
    Shot(3007, 2, 352, 352, 0);
    UpdateShots(w.world(), w.rules(), w.feedback);
    EXPECT_EQ(b.Owner, 2);
    EXPECT_EQ(b.Queue, "2101      ");
    EXPECT_EQ(b.Hp, 100);
    EXPECT_EQ(b.Progress, 7) << "the building keeps its construction";
    EXPECT_EQ(b.CurrentItem, 2201);
    EXPECT_EQ(b.ItemTimeLeft, 90);
    EXPECT_EQ(world().Units.Count(), 1u) << "every engineer aiming at it vanished";
    EXPECT_EQ(tank.TargetId, -1);
    // At an own building the capture shot only releases.
    UnitRecord& engineer = w.Add(2107, 8.5f, 10.5f, 2);
    engineer.TargetId = 555;
    Shot(3007, 2, 352, 352, 0);
    UpdateShots(w.world(), w.rules(), w.feedback);
    EXPECT_EQ(world().Units.Count(), 2u);
    EXPECT_EQ(engineer.TargetId, -1);
}

TEST_F(ShotsTest, TheLocalPlayerIsWarnedOfAttacksOutOfSightWhateverTheSpeechSetting) {
    w.session.Settings.Effekt_Sprache = 0;
    const auto warnings = [&](float cellX, int32_t n) {
        w.sound.ClearCalls();
        UnitRecord& u = w.Add(kTank, cellX, 5.5f);
        BuildingRecord& b = Building(cellX - 1, 5, 1, 555);
        const float x = cellX * 32;
        for (int32_t i = 0; i < 300; ++i) {
            u.Hp = 100;
            b.Hp = 100;
            Shot(3001, 2, x, 176, 1);          // the unit
            Shot(3001, 2, x, 5 * 32 + 32, 1);  // the building's centre
            UpdateShots(w.world(), w.rules(), w.feedback);
        }
        int32_t plays = 0;
        for (const std::string& call : w.sound.Calls()) plays += call == "Play " + std::to_string(n) ? 1 : 0;
        return plays;
    };
    EXPECT_EQ(warnings(5.5f, 74), 0) << "on screen";
    EXPECT_EQ(warnings(5.5f, 72), 0) << "on screen";
    EXPECT_GT(warnings(80.5f, 74), 0);
    EXPECT_GT(warnings(80.5f, 72), 0);
}

TEST_F(ShotsTest, WarningsComeOneHitIn21AtUnitsAndOneIn11AtBuildingsAndOnlyFromWeapons) {
    rt::SeedRandom(9);
    // Out of sight; each call lands its hits one a frame.
    const auto warnings = [&](bool atBuilding, float kind, int32_t owner, int32_t hits) {
        world().Units.Clear();
        world().Buildings.Clear();
        w.sound.ClearCalls();
        UnitRecord& u = w.Add(kTank, 80.5f, 5.5f, owner);
        BuildingRecord& b = Building(79.5f, 20, owner, 555);
        for (int32_t i = 0; i < hits; ++i) {
            u.Hp = 100;
            b.Hp = 50;  // the hammer has work
            b.Owner = owner;
            if (atBuilding) {
                Shot(kind, 2, 80.5f * 32, 21 * 32, kind == 3011 ? 0 : 1, kind == 3011 ? 5 : 0);
            } else {
                Shot(kind, 2, 80.5f * 32, 5.5f * 32, 1);
            }
            UpdateShots(w.world(), w.rules(), w.feedback);
            EXPECT_TRUE(world().Shots.Empty()) << "every shot hits";
        }
        int32_t plays = 0;
        for (const std::string& call : w.sound.Calls())
            plays += call == "Play 74" || call == "Play 72" ? 1 : 0;
        return plays;
    };
    const int32_t atUnits = warnings(false, 3001, 1, 2100);
    EXPECT_GT(atUnits, 70) << "about 100";
    EXPECT_LT(atUnits, 130);
    const int32_t atBuildings = warnings(true, 3001, 1, 1100);
    EXPECT_GT(atBuildings, 70) << "about 100";
    EXPECT_LT(atBuildings, 130);
    EXPECT_EQ(warnings(false, 3001, 3, 300), 0) << "another player's unit";
    EXPECT_EQ(warnings(true, 3001, 3, 300), 0) << "another player's building";
    EXPECT_EQ(warnings(false, 3007, 1, 300), 0) << "a capture shot does a unit no harm";
    EXPECT_GT(warnings(true, 3007, 1, 300), 0) << "a capture is an attack";
    EXPECT_EQ(warnings(true, 3011, 1, 300), 0) << "the hammer is a tool";
}

TEST_F(ShotsTest, APlasmaShotSplitsIntoFragmentsWithSixTenthsOfTheDamage) {
    w.session.Settings.GameSpeed = 16;
    rt::SeedRandom(11);
    AddShot(world(), 7, 3005, 16, 1, 2000, 2000, 0, 10, 100, 0, 100);
    for (int32_t i = 0; i < 3; ++i) UpdateShots(w.world(), w.rules(), w.feedback);
    int32_t fragments = 0;
    float parentDamage = 0;
    world().Shots.ForEachConst([&](const ShotRecord& s) {
        if (s.Generation == 16) parentDamage = s.Damage;
        if (s.Generation == 14) {
            ++fragments;
            // 0.6 of the parent's damage, rounded first, at the split.
            EXPECT_TRUE(std::fabs(s.Damage / 0.6f - std::round(s.Damage / 0.6f)) < 1e-3) << s.Damage;
            EXPECT_GE(s.Speed, 5 - 1e-4);
            EXPECT_LE(s.Speed, 10 + 1e-4);
        }
    });
    ASSERT_GT(fragments, 1);
    EXPECT_NEAR(parentDamage, 100 * std::pow(0.6f, static_cast<float>(fragments)), 1e-2);
}

}  // namespace
}  // namespace play
