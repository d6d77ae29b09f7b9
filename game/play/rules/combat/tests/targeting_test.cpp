// Targets chosen by type, stance, range and the owner's chosen enemy; pursuit; aiming, firing and reload.
#include "game/play/rules/combat/targeting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "game/play/rules/unit_pass/unit_pass.h"
#include "game/testing/test_objects.h"
#include "game/testing/unit_world.h"

namespace play {
namespace {

constexpr float kEngineer = 2107;

struct ScanCase {
    const char* name;
    float shooter;
    int32_t stance;
    int32_t otherOwner;
    float otherType;
    float otherHp;
    int32_t bonus;
    int32_t distance;
    int32_t energy;  // of player 1
    bool taken;
};

class TargetingTest : public testing::Test {
  protected:
    World& world() { return w.world(); }
    // A unit of player 1 that has a target and has reloaded.
    UnitRecord& Loaded(float type, float x, float y) {
        UnitRecord& u = w.Add(type, x, y);
        u.ReloadTimer = 50;
        u.TargetId = 9;
        return u;
    }
    UnitWorld w;
};

TEST_F(TargetingTest, UnitCandidatesFollowTypeStanceRangeAndOwner) {
    const ScanCase cases[] = {
        // A range of 7 looks 64 x 7 - 31 pixels far.
        {"hostile within reach", kTank, 2, 2, kTank, 100, 1, 416, 0, true},
        {"hostile just beyond reach", kTank, 2, 2, kTank, 100, 1, 417, 0, false},
        {"the chosen enemy anywhere", kTank, 1, 2, kTank, 100, 10000, 5000, 0, true},
        {"routine fighters take targets", kTank, 3, 2, kTank, 100, 1, 100, 0, true},
        {"passive takes no units", kTank, 0, 2, kTank, 100, 10000, 100, 0, false},
        {"engineer takes no units", kEngineer, 2, 2, kTank, 100, 1, 100, 0, false},
        {"no own units", kTank, 2, 1, kTank, 100, 1, 100, 0, false},
        {"harvester takes none", kHarvester, 3, 2, kTank, 100, 1, 100, 0, false},
        {"builder repairs a damaged own tower", kBuilder, 3, 1, kTower, 50, 1, 100, 0, true},
        {"builder leaves a whole own tower", kBuilder, 3, 1, kTower, 100, 1, 100, 0, false},
        {"builder attacks nobody", kBuilder, 3, 2, kTank, 100, 1, 100, 0, false},
        {"tower without surplus energy", kTower, 2, 2, kTank, 100, 1, 100, 0, false},
        {"tower with surplus energy", kTower, 2, 2, kTank, 100, 1, 100, 5, true},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        world().Units.Clear();
        world().Players[1].Energy = c.energy;
        UnitRecord& s = w.Add(c.shooter, 5.5f, 5.5f);
        s.Stance = c.stance;
        s.Range = 7;
        UnitRecord& v = w.Add(c.otherType, 8.5f, 5.5f, c.otherOwner);
        v.Hp = c.otherHp;
        TargetScan scan{.Best = 1000000, .Candidate = -1};
        ScanNeighbours(world(), s, v, NeighbourContact{c.bonus, 0, 0, c.distance}, scan);
        EXPECT_EQ(scan.Candidate, c.taken ? static_cast<int32_t>(v.Id) : -1);
        EXPECT_EQ(scan.Best, c.taken ? c.distance : 1000000);
    }
}

TEST_F(TargetingTest, AMoveOrderOrANearerCandidateKeepsTheScanAsItIs) {
    UnitRecord& s = w.Add(kTank, 5.5f, 5.5f);
    UnitRecord& v = w.Add(kTank, 8.5f, 5.5f, 2);
    TargetScan onTheMove{.Best = 1000000, .Candidate = 0};
    ScanNeighbours(world(), s, v, NeighbourContact{1, 0, 0, 50}, onTheMove);
    EXPECT_EQ(onTheMove.Candidate, 0);
    TargetScan nearer{.Best = 40, .Candidate = 7};
    ScanNeighbours(world(), s, v, NeighbourContact{1, 0, 0, 50}, nearer);
    EXPECT_EQ(nearer.Candidate, 7);
}

TEST_F(TargetingTest, AStrangerNearAWorkVehicleMarksTheThreatString) {
    world().Players[1].Threat = "000000|0";
    UnitRecord& harvester = w.Add(kHarvester, 5.5f, 5.5f);
    UnitRecord& quad = w.Add(kTank, 12.5f, 5.5f, 3);
    quad.Class = 2;
    TargetScan scan;
    ScanNeighbours(world(), harvester, quad, NeighbourContact{1, 0, 0, 384}, scan);
    EXPECT_EQ(world().Players[1].Threat, "000000|0") << "384 pixels are not near";
    ScanNeighbours(world(), harvester, quad, NeighbourContact{1, 0, 0, 250}, scan);
    EXPECT_EQ(world().Players[1].Threat, "010000|3");
    // A fighter leaves no marks; an own unit neither.
    UnitRecord& tank = w.Add(kTank, 6.5f, 5.5f);
    quad.Class = 5;
    ScanNeighbours(world(), tank, quad, NeighbourContact{1, 0, 0, 100}, scan);
    ScanNeighbours(world(), harvester, tank, NeighbourContact{1, 0, 0, 100}, scan);
    EXPECT_EQ(world().Players[1].Threat, "010000|3");
    // Further classes add their flags; a class from outside marks none but the owner.
    ScanNeighbours(world(), harvester, quad, NeighbourContact{1, 0, 0, 100}, scan);
    EXPECT_EQ(world().Players[1].Threat, "010010|3");
    quad.Class = 99;
    quad.Owner = 4;
    ScanNeighbours(world(), harvester, quad, NeighbourContact{1, 0, 0, 100}, scan);
    EXPECT_EQ(world().Players[1].Threat, "010010|4");
}

TEST_F(TargetingTest, OnlyAComputerPlayersUnitsGoForTheChosenEnemysBuildings) {
    w.world().PictureSizes.Set(1100, 128, 128);
    AddTestBuilding(world(), 1100, 15, 15, 2);
    const int32_t buildingId = world().Buildings.Current().Id;
    for (int32_t enemy : {0, 2}) {
        SCOPED_TRACE(enemy);
        world().Players[1].Enemy = enemy;
        for (int32_t stance : {0, 2}) {
            world().Units.Clear();
            UnitRecord& u = w.Add(kTank, 1.5f, 1.5f);
            u.Stance = stance;
            TargetScan scan{.Best = 1000000, .Candidate = -1};
            ChooseTarget(world(), u, scan);
            EXPECT_EQ(u.TargetId, enemy == 2 ? static_cast<float>(buildingId) : -1) << "stance " << stance;
        }
    }
}

TEST_F(TargetingTest, AConstructionVehicleAtWorkTakesOwnBuildingsThatNeedIt) {
    w.world().PictureSizes.Set(1100, 128, 128);
    struct Case {
        const char* name;
        float tileX;  // the centre lies tileX x 32 pixels right of the vehicle
        float hp, progress;
        int32_t owner, stance;
        bool taken;
    };
    // Range 3 reaches below 3 x 32 x 8 - 32 = 736 pixels to the centre (one cell in from the top-left).
    const Case cases[] = {
        {"unfinished, just within reach", 22.96875f, 100, 5, 1, 3, true},
        {"unfinished, at the reach", 23, 100, 5, 1, 3, false},
        {"damaged, within reach", 22.96875f, 50, 10, 1, 3, true},
        {"damaged, at the reach", 23, 50, 10, 1, 3, false},
        {"whole and finished", 10, 100, 10, 1, 3, false},
        {"another player's", 10, 50, 5, 2, 3, false},
        {"a passive vehicle", 10, 50, 5, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world().Units.Clear();
        world().Buildings.Clear();
        AddTestBuilding(world(), 1100, c.tileX, 1, c.owner);
        BuildingRecord& b = world().Buildings.Current();
        b.Hp = c.hp;
        b.Progress = c.progress;
        UnitRecord& u = w.Add(kBuilder, 1.0f, 2.0f);
        u.Stance = c.stance;
        TargetScan scan{.Best = 1000000, .Candidate = -1};
        ChooseTarget(world(), u, scan);
        EXPECT_EQ(u.TargetId, c.taken ? static_cast<float>(b.Id) : -1);
    }
}

TEST_F(TargetingTest, AUnitOnAMoveOrderTakesNoBuilding) {
    w.world().PictureSizes.Set(1100, 128, 128);
    world().Players[1].Enemy = 2;
    AddTestBuilding(world(), 1100, 15, 15, 2);
    world().Buildings.Current().Id = 501;
    AddTestBuilding(world(), 1100, 4, 4, 1);
    world().Buildings.Current().Id = 502;
    world().Buildings.Current().Progress = 5;
    for (auto [type, building] : {std::pair{kTank, 501.0f}, {kBuilder, 502.0f}}) {
        SCOPED_TRACE(type);
        for (float target : {0.0f, -1.0f}) {
            world().Units.Clear();
            UnitRecord& u = w.Add(type, 1.5f, 1.5f);
            u.Stance = 3;
            u.TargetId = target;
            TargetScan scan{.Best = 1000000, .Candidate = rt::Round(target)};
            ChooseTarget(world(), u, scan);
            EXPECT_EQ(u.TargetId, target == 0 ? 0 : building) << "target " << target;
        }
    }
}

TEST_F(TargetingTest, DyingUnitsAreNoNewTargetsDyingBuildingsStillAreAndPursuitFollowsBoth) {
    w.world().PictureSizes.Set(1100, 128, 128);
    for (int32_t lifeState : {0, 1, 2, -1}) {
        SCOPED_TRACE(lifeState);
        world().Units.Clear();
        UnitRecord& enemy = w.Add(kTank, 8.5f, 5.5f, 2);
        enemy.LifeState = lifeState;
        UnitRecord& tank = w.Add(kTank, 5.5f, 5.5f);
        tank.Range = 7;
        UpdateUnits(world(), w.rules(), w.feedback);
        EXPECT_EQ(tank.TargetId, lifeState == 0 ? enemy.Id : -1) << "a unit chosen in the neighbour pass";
        // A unit already after it follows it while it dies.
        tank.TargetId = enemy.Id;
        tank.DestX = tank.DestY = 1;
        PursueTarget(world(), w.feedback, nullptr, tank);
        EXPECT_EQ(tank.DestX, lifeState >= 0 ? enemy.X : 1);
    }
    world().Units.Clear();
    world().Players[1].Enemy = 2;
    for (int32_t lifeState : {0, 2, -1}) {
        SCOPED_TRACE(lifeState);
        world().Buildings.Clear();
        AddTestBuilding(world(), 1100, 15, 15, 2, lifeState);
        const auto id = static_cast<float>(world().Buildings.Current().Id);
        UnitRecord& u = w.Add(kTank, 1.5f, 1.5f);
        TargetScan scan{.Best = 1000000, .Candidate = -1};
        ChooseTarget(world(), u, scan);
        EXPECT_EQ(u.TargetId, lifeState >= 0 ? id : -1);
    }
}

TEST_F(TargetingTest, TheSwitchKeepsAPlayersOrderAndDropsAPathFarBeyondTheNewTarget) {
    UnitRecord& u = w.Add(kTank, 5.5f, 5.5f);
    u.TargetId = 500;
    u.DestX = 15.5f;  // 320 pixels away
    u.WaypointX = 7.5f;
    u.WaypointY = 6.5f;
    u.Path = "ab";
    u.PlayerOrder = 1;
    TargetScan scan{.Best = 100, .Candidate = 900};
    ChooseTarget(world(), u, scan);
    EXPECT_EQ(u.TargetId, 500) << "the player's target stays";
    u.PlayerOrder = -1;
    scan = TargetScan{.Best = 200, .Candidate = 900};
    ChooseTarget(world(), u, scan);
    EXPECT_EQ(u.TargetId, 900);
    EXPECT_EQ(u.Path, "ab") << "200 is not 128 nearer than 320";
    scan = TargetScan{.Best = 191, .Candidate = 910};
    ChooseTarget(world(), u, scan);
    EXPECT_EQ(u.TargetId, 910);
    EXPECT_EQ(u.Path, "");
    EXPECT_EQ(u.DestX, u.X);
    EXPECT_EQ(u.WaypointX, u.X);
    EXPECT_EQ(u.WaypointY, u.Y);
}

TEST_F(TargetingTest, PursuitFollowsPlatesBuildingCornersAndUnits) {
    w.world().PictureSizes.Set(1100, 128, 128);
    AddTestBuilding(world(), 1100, 10, 10, 2);  // 2 x 2 cells, centre (11, 11)
    world().Buildings.Current().Id = 555;
    const auto buildingId = static_cast<float>(world().Buildings.Current().Id);
    AddFloorPlate(world(), 777, 4101, 4, 5);
    UnitRecord& target = w.Add(kTank, 3.25f, 7.75f, 2);
    struct Case {
        float x, y, targetId, destX, destY;
    } const cases[] = {
        {9, 9, buildingId, 10.5f, 10.5f},   {9, 13, buildingId, 10.5f, 11.5f},
        {13, 9, buildingId, 11.5f, 10.5f},  {13, 13, buildingId, 11.5f, 11.5f},
        {11, 11, buildingId, 10.5f, 10.5f}, {1, 1, 777, 4, 5},
        {1, 1, target.Id, 3.25f, 7.75f},    {1, 1, 123456, 2, 3},  // nothing bears the id: unchanged
    };
    for (const Case& c : cases) {
        UnitRecord& u = w.Add(kTank, c.x, c.y);
        u.TargetId = c.targetId;
        u.DestX = 2;
        u.DestY = 3;
        PursueTarget(w.world(), w.feedback, nullptr, u);
        EXPECT_EQ(u.DestX, c.destX) << c.x << "," << c.y << " -> " << c.targetId;
        EXPECT_EQ(u.DestY, c.destY) << c.x << "," << c.y << " -> " << c.targetId;
        EXPECT_EQ(u.TargetId, c.targetId);
    }
}

TEST_F(TargetingTest, AConstructionVehicleIsDoneWithAFinishedWholeBuilding) {
    w.world().PictureSizes.Set(1100, 128, 128);
    AddTestBuilding(world(), 1100, 10, 10);  // finished and whole
    world().Buildings.Current().Id = 555;
    const auto buildingId = static_cast<float>(world().Buildings.Current().Id);
    UnitRecord& u = w.Add(kBuilder, 9, 9);
    u.TargetId = buildingId;
    u.PlayerOrder = 1;
    PursueTarget(w.world(), w.feedback, nullptr, u);
    EXPECT_EQ(u.TargetId, -1);
    EXPECT_EQ(u.PlayerOrder, -1);
    EXPECT_EQ(u.DestX, 10.5f) << "it drives up to the corner and stops there";
    const std::vector<std::string>& calls = w.sound.Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Play 44"), 1);
    // A building still to be built keeps it at work.
    world().Buildings.Current().Progress = 5;
    u.TargetId = buildingId;
    PursueTarget(w.world(), w.feedback, nullptr, u);
    EXPECT_EQ(u.TargetId, buildingId);
}

struct FireCase {
    const char* name;
    int32_t dP;
    float headingOff;
    float reloadTimer;
    float targetId;
    bool fires;
};

TEST_F(TargetingTest, AUnitFiresWithinRangeFacingItsTargetWhenReloaded) {
    // Range 7: fires below 7 x 32 + 32 = 256 pixels, within 19 degrees.
    const FireCase cases[] = {
        {"in range and aimed", 255, 0, 50, 9, true}, {"256 pixels", 256, 0, 50, 9, false},
        {"19 degrees off", 100, 19, 50, 9, true},    {"20 degrees off", 100, 20, 50, 9, false},
        {"not reloaded", 100, 0, 49, 9, false},      {"a move order", 100, 0, 50, 0, false},
    };
    for (const FireCase& c : cases) {
        SCOPED_TRACE(c.name);
        world().Shots.Clear();
        UnitRecord& u = w.Add(kTank, 5.5f, 5.5f);
        u.Range = 7;
        u.Heading = 90 + c.headingOff;
        u.ReloadTimer = c.reloadTimer;
        u.TargetId = c.targetId;
        AimAndFire(w.world(), w.rules(), w.feedback, u, 90, c.dP);
        EXPECT_EQ(world().Shots.Count(), c.fires ? 1u : 0u);
    }
}

TEST_F(TargetingTest, TheShotLeavesTheMuzzleAlongTheHeading) {
    UnitRecord& u = Loaded(kTank, 5.5f, 5.5f);  // width 64: the muzzle is 16 pixels ahead
    u.Range = 7;
    u.Weapon = 4;
    u.ShotSpeed = 30;
    u.Damage = 11.6f;
    u.RepairPower = 0.4f;
    u.Heading = 90;
    AimAndFire(w.world(), w.rules(), w.feedback, u, 95, 100);
    ASSERT_EQ(world().Shots.Count(), 1u);
    const ShotRecord& s = world().Shots.Current();
    EXPECT_EQ(s.ShooterId, static_cast<int32_t>(u.Id));
    EXPECT_EQ(s.Kind, 3004);
    EXPECT_EQ(s.Generation, 16);
    EXPECT_EQ(s.Owner, 1);
    EXPECT_EQ(s.X, 176);
    EXPECT_EQ(s.Y, 192);
    EXPECT_EQ(s.Direction, 90) << "the heading, not the direction to the target";
    EXPECT_EQ(s.Speed, 30);
    EXPECT_EQ(s.Damage, 12);
    EXPECT_EQ(s.RepairPower, 0);
    EXPECT_EQ(s.Lifetime, 93) << "7 x 4 x 100 / 30";
    // A collecting harvester shoots from its own position, at arm's length only.
    UnitRecord& h = Loaded(kHarvester, 5.5f, 5.5f);
    h.Heading = 90;
    AimAndFire(w.world(), w.rules(), w.feedback, h, 90, 32);
    EXPECT_EQ(world().Shots.Count(), 1u);
    AimAndFire(w.world(), w.rules(), w.feedback, h, 90, 31);
    ASSERT_EQ(world().Shots.Count(), 2u);
    EXPECT_EQ(world().Shots.Current().Y, 176);
}

TEST_F(TargetingTest, AWeaponWithoutShotSpeedFiresAShotOfOneSubStep) {
    UnitRecord& u = Loaded(kTank, 5.5f, 5.5f);
    u.ShotSpeed = 0;
    AimAndFire(w.world(), w.rules(), w.feedback, u, 0, 50);
    ASSERT_EQ(world().Shots.Count(), 1u);
    EXPECT_EQ(world().Shots.Current().Lifetime, 1);
}

TEST_F(TargetingTest, ATowerRepairedPastFullHealthStopsWhileItsRepairerKeepsItsTarget) {
    UnitRecord& tower = w.Add(kTower, 8, 5);
    tower.Hp = 100.5f;
    tower.TargetId = 3;
    tower.TurnVelocity = 1;
    UnitRecord& builder = w.Add(kBuilder, 5.5f, 5.5f);
    builder.TargetId = tower.Id;
    PursueTarget(w.world(), w.feedback, nullptr, builder);
    EXPECT_EQ(builder.TargetId, tower.Id);
    EXPECT_EQ(builder.DestX, 8.5f);
    EXPECT_EQ(tower.TargetId, -1);
    EXPECT_EQ(tower.TurnVelocity, 0);
}

TEST_F(TargetingTest, AShotFarFromTheCursorIsSilentWithPositionalSound) {
    w.session.Settings.F9_2D_Sound = 1;
    w.session.Cursor.MouseX = 1676;  // 1500 pixels right of the unit
    w.session.Cursor.MouseY = 176;
    UnitRecord& u = Loaded(kTank, 5.5f, 5.5f);
    AimAndFire(w.world(), w.rules(), w.feedback, u, 0, 50);
    const std::vector<std::string> expected = {"Play 3001", "SetBalance 3001 0", "SetVolume 3001 -50"};
    EXPECT_EQ(w.sound.Calls(), expected);
    w.sound.ClearCalls();
    w.session.Settings.Effekt_Sound = 0;
    u.ReloadTimer = 50;
    AimAndFire(w.world(), w.rules(), w.feedback, u, 0, 50);
    EXPECT_TRUE(w.sound.Calls().empty());
    EXPECT_EQ(world().Shots.Count(), 2u);
}

TEST_F(TargetingTest, AUnitFiresOnlyInTheFrameItsReloadRunsOut) {
    w.session.Settings.GameSpeed = 4;
    w.session.Settings.Effekt_Sound = 0;
    UnitRecord& target = w.Add(kTank, 8.5f, 5.5f, 2);  // 96 pixels: within range 3
    target.Stance = 0;
    UnitRecord& u = w.Add(kTank, 5.5f, 5.5f);
    u.Stance = 1;
    u.TurnRate = 0;  // keeps its heading straight at the target
    u.ReloadTime = 33;
    u.TargetId = target.Id;
    u.PlayerOrder = 1;
    u.DestX = target.X;
    std::vector<int32_t> firingFrames;
    for (int32_t frame = 1; frame <= 27; ++frame) {
        const size_t shots = world().Shots.Count();
        // A unit not aimed in its frame waits a whole cycle.
        u.Heading = frame == 18 ? 30 : 0;
        UpdateUnits(w.world(), w.rules(), w.feedback);
        if (world().Shots.Count() > shots) firingFrames.push_back(frame);
    }
    EXPECT_EQ(firingFrames, (std::vector<int32_t>{9, 27}));
}

}  // namespace
}  // namespace play
