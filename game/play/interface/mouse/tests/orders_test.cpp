#include "game/play/interface/mouse/orders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/interface/mouse/tests/mouse_test_game.h"
#include "game/play/world/life_state.h"

namespace play {
namespace {

using testing::kBuilderType;
using testing::kBurner;
using testing::kSolar;
using testing::kTankType;

class RightClickOrders : public testing::MouseTestGame {
  protected:
    // Reply numbers fall into the attack reply's range or the move reply's.
    static bool IsAttackReply(int32_t n) { return n >= 25 && n <= 27; }
    static bool IsMoveReply(int32_t n) { return n >= 21 && n <= 23; }
};

TEST_F(RightClickOrders, AForeignBuildingBecomesTheTargetOfEverySelectedUnitWithOneAttackReply) {
    std::vector<UnitRecord*> units = {&Unit(kTankType, 5.5f, 5.5f), &Unit(kTankType, 6.5f, 5.5f),
                                      &Unit(kBuilderType, 7.5f, 5.5f)};
    Unit(kTankType, 8.5f, 5.5f);  // not selected
    for (UnitRecord* u : units) {
        u->Selection = 2;
        u->Path = "##";
    }
    const BuildingRecord& target = Building(kSolar, 20, 20, 2);
    PointAt(650, 650);
    RightClick();
    for (UnitRecord* u : units) {
        EXPECT_EQ(u->TargetId, static_cast<float>(target.Id));
        EXPECT_EQ(u->PlayerOrder, 1);
        EXPECT_EQ(u->DestX, u->X) << "a new target: the pursuit sets the destination";
        EXPECT_EQ(u->WaypointX, u->X);
        EXPECT_EQ(u->Path, "");
    }
    world.Units.Last();
    EXPECT_EQ(world.Units.Current().TargetId, -1);
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_TRUE(IsAttackReply(Played()[0]));
}

TEST_F(RightClickOrders, AnOwnBuildingIsATargetForConstructionVehiclesAlone) {
    UnitRecord& builder = Unit(kBuilderType, 5.5f, 5.5f);
    UnitRecord& tank = Unit(kTankType, 6.5f, 5.5f);
    builder.Selection = tank.Selection = 2;
    const BuildingRecord& own = Building(kSolar, 20, 20);
    PointAt(650, 660);
    RightClick();
    EXPECT_EQ(builder.TargetId, static_cast<float>(own.Id));
    EXPECT_EQ(tank.TargetId, 0) << "a plain move";
    EXPECT_EQ(tank.DestX, 650.0f / 32);
    EXPECT_EQ(tank.DestY, 660.0f / 32);
    EXPECT_EQ(tank.PlayerOrder, 1);
    // The first unit found a building: the attack reply, and no more.
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_TRUE(IsAttackReply(Played()[0]));
}

TEST_F(RightClickOrders, ALivingForeignUnitWinsOverTheBuildingUnderIt) {
    UnitRecord& tank = Unit(kTankType, 5.5f, 5.5f);
    tank.Selection = 2;
    const BuildingRecord& building = Building(kBurner, 20, 20, 2);
    UnitRecord& dying = Unit(kTankType, 21.5f, 21.5f, 3);
    dying.LifeState = 1;
    UnitRecord& own = Unit(kTankType, 21.5f, 21.5f);
    struct Case {
        const char* what;
        int32_t enemyLifeState;
        float target;
    };
    for (const Case& c : {Case{"a living enemy", kLifeInPlay, dying.Id},
                          Case{"a dying enemy", 1, static_cast<float>(building.Id)},
                          Case{"a delayed enemy", -1, static_cast<float>(building.Id)}}) {
        SCOPED_TRACE(c.what);
        dying.LifeState = c.enemyLifeState;
        tank.TargetId = -1;
        PointAt(688, 688);
        RightClick();
        EXPECT_EQ(tank.TargetId, c.target);
    }
    EXPECT_EQ(own.TargetId, -1) << "an own unit is never a target";
}

TEST_F(RightClickOrders, SelectedUnitsWithoutATargetShareTheDestination) {
    UnitRecord& a = Unit(kTankType, 5.5f, 5.5f);
    UnitRecord& b = Unit(kTankType, 9.5f, 7.5f);
    a.Selection = b.Selection = 2;
    a.Path = b.Path = "&&''";
    a.TargetId = 300010;
    PointAt(401, 333);
    RightClick();
    for (const UnitRecord* u : {&a, &b}) {
        EXPECT_EQ(u->TargetId, 0);
        EXPECT_EQ(u->DestX, 401.0f / 32);
        EXPECT_EQ(u->DestY, 333.0f / 32);
        EXPECT_EQ(u->Path, "");
        EXPECT_EQ(u->PlayerOrder, 1);
    }
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_TRUE(IsMoveReply(Played()[0]));
}

TEST_F(RightClickOrders, SelectedBuildingsTakeTheClickedPointAsRallyPoint) {
    BuildingRecord& factory = Building(1200, 20, 20);
    BuildingRecord& cell = Building(kSolar, 30, 20);
    BuildingRecord& other = Building(kSolar, 40, 20);
    factory.Selection = cell.Selection = 2;
    game.Camera = {-10.5f, -20};
    game.Display.Zoom = 2;
    PointAtScreen(101, 77);
    RightClick();
    // The exact cursor point: 101 / 2 + 10.5, 77 / 2 + 20.
    for (const BuildingRecord* b : {&factory, &cell}) {
        EXPECT_EQ(b->RallyX, 61.0f / 32);
        EXPECT_EQ(b->RallyY, 58.5f / 32);
    }
    EXPECT_EQ(other.RallyX, 40);
    // Over the sidebar the rally points stay.
    PointAtScreen(900, 500);
    RightClick();
    EXPECT_EQ(factory.RallyX, 61.0f / 32);
}

TEST_F(RightClickOrders, TheRadarSendsUnitsToTheCellClickedEvenWithoutARadar) {
    world.RadarAvailable = 0;  // "Keine Karte"
    UnitRecord& tank = Unit(kTankType, 5.5f, 5.5f);
    tank.Selection = 2;
    tank.Path = "&&";
    tank.TargetId = 300010;
    game.Camera = {-100, -100};
    PointAtScreen(900, 120);
    RightClick();
    EXPECT_EQ(tank.DestX, 54);  // 900 - (896 - 50)
    EXPECT_EQ(tank.DestY, 42);
    EXPECT_EQ(tank.TargetId, 0);
    EXPECT_EQ(tank.PlayerOrder, 1);
    EXPECT_EQ(tank.Path, "");
    EXPECT_EQ(game.Camera.CameraX, -100);
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_TRUE(IsMoveReply(Played()[0]));

    SetDisplay(800, 600);
    game.Cursor.CursorPixelX = 706;  // design x 904
    game.Cursor.CursorPixelY = 100;  // design y 128
    RightClick();
    EXPECT_EQ(tank.DestX, 56.25f);
    EXPECT_EQ(tank.DestY, 50);
}

TEST_F(RightClickOrders, ARadarCellOffTheMapIsBroughtOntoItsFreeArea) {
    // Map 101 x 101: free cells 1 .. 99. The radar area reaches from design x 768 and up to y 256.
    UnitRecord& tank = Unit(kTankType, 5.5f, 5.5f);
    tank.Selection = 2;
    struct Case {
        int32_t mouseX, mouseY;
        float destX, destY;
    };
    const Case cases[] = {
        {768, 0, 1.5f, 1.5f}, {1024, 256, 99.5f, 99.5f}, {846, 78, 1.5f, 1.5f},   {847, 79, 1, 1},
        {945, 177, 99, 99},   {946, 178, 99.5f, 99.5f},  {800, 200, 1.5f, 99.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mouseX << ", " << c.mouseY);
        PointAtScreen(c.mouseX, c.mouseY);
        RightClick();
        EXPECT_EQ(tank.DestX, c.destX);
        EXPECT_EQ(tank.DestY, c.destY);
    }
}

TEST_F(RightClickOrders, ARepeatedAttackOrderKeepsTheRouteUnlessTheDestinationLiesFarBeyondTheTarget) {
    UnitRecord& tank = Unit(kTankType, 10.5f, 10.5f);
    tank.Selection = 2;
    const UnitRecord& enemy = Unit(kTankType, 14.5f, 10.5f, 2);  // 128 pixels away
    const BuildingRecord& plant = Building(kBurner, 10, 20, 2);  // centre 11.5, 21.5: 352 pixels below
    struct Case {
        const char* what;
        float pointX, pointY, targetId, destX;
        bool dropped;
    };
    const Case cases[] = {
        {"the unit: 64 beyond its distance", 464, 336, enemy.Id, 16.5f, false},
        {"the unit: further", 464, 336, enemy.Id, 16.6f, true},
        {"the building: 64 beyond its distance", 340, 680, static_cast<float>(plant.Id), 10.5f + 13, false},
        {"the building: further", 340, 680, static_cast<float>(plant.Id), 10.5f + 13.1f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tank.TargetId = c.targetId;
        tank.DestX = c.destX;
        tank.DestY = 10.5f;
        tank.WaypointX = 30;
        tank.Path = "&&";
        PointAt(c.pointX, c.pointY);
        RightClick();
        EXPECT_EQ(tank.TargetId, c.targetId);
        EXPECT_EQ(tank.PlayerOrder, 1);
        EXPECT_EQ(tank.Path, c.dropped ? "" : "&&");
        EXPECT_EQ(tank.DestX, c.dropped ? tank.X : c.destX);
        EXPECT_EQ(tank.WaypointX, c.dropped ? tank.X : 30);
    }
}

TEST_F(RightClickOrders, AnIdBorneByMoreThanOneObjectIsNoTarget) {
    UnitRecord& tank = Unit(kTankType, 5.5f, 5.5f);
    tank.Selection = 2;
    struct Case {
        const char* what;
        int32_t twinOf;  // the number the second object bears
        bool unitTwin;
    };
    const Case cases[] = {
        {"two buildings of one number", 0, false},
        {"a unit of the building's number", 0, true},
        {"two numbers that read as one float", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.Buildings.Clear();
        BuildingRecord& target = Building(kSolar, 20, 20, 2);
        target.Id = c.twinOf == 0 ? 300010 : 16777217;
        const int32_t twin = c.twinOf == 0 ? 300010 : 16777216;
        if (c.unitTwin) {
            Unit(kTankType, 40.5f, 40.5f, 3).Id = static_cast<float>(twin);
        } else {
            Building(kSolar, 40, 40, 3).Id = twin;
        }
        tank.TargetId = -1;
        PointAt(650, 650);
        RightClick();
        EXPECT_EQ(tank.TargetId, 0) << "a plain move to the point";
        EXPECT_EQ(tank.DestX, 650.0f / 32);
        if (c.unitTwin) {
            world.Units.Last();
            world.Units.DeleteCurrent();
        }
    }
    // Alone, the number is a target.
    world.Buildings.Last();
    world.Buildings.DeleteCurrent();
    RightClick();
    EXPECT_EQ(tank.TargetId, 16777216.0f);
}

TEST_F(RightClickOrders, TheSidebarOutsideTheRadarGivesNoOrderButTheMoveReply) {
    UnitRecord& tank = Unit(kTankType, 5.5f, 5.5f);
    tank.Selection = 2;
    const UnitRecord before = tank;
    PointAtScreen(900, 500);
    RightClick();
    EXPECT_EQ(tank, before);
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_TRUE(IsMoveReply(Played()[0]));
}

TEST_F(RightClickOrders, ARightClickWhilePlacingEndsThePlacementAndOrdersNothing) {
    UnitRecord& tank = Unit(kTankType, 5.5f, 5.5f);
    tank.Selection = 2;
    const UnitRecord before = tank;
    game.Interface.BuildItem = kSolar;
    PointAt(400, 400);
    RightClick();
    EXPECT_EQ(game.Interface.BuildItem, game::kNoItem);
    EXPECT_EQ(tank, before);
    EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace play
