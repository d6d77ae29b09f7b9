#include "game/play/rules/placement/building_placement.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/play/rules/placement/site_test.h"
#include "game/play/world/add_records.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/object_ids.h"
#include "game/testing/test_objects.h"

namespace play {
namespace {

constexpr int32_t kWall = 1000;
constexpr int32_t kFactory = 1200;
constexpr int32_t kTankFactory = 1240;
constexpr int32_t kBarracks = 1210;
constexpr int32_t kRadar = 1410;
constexpr int32_t kGuardTower = 1054;
constexpr int32_t kTank = 2402;
constexpr int32_t kEarth = 4121;

// A map with the file's X and Y of 50: cells 1 .. 49 of plain earth, the buildings' pictures as shipped
// and the rows of "Gebaeude.info" that the tests place.
class Placement : public ::testing::Test {
  protected:
    Placement() {
        World& w = *world;
        w.MapWidth = w.MapHeight = 51;
        w.LocalPlayer = 1;
        w.NextObjectId = 10001;
        w.Players[1].Money = 100000;
        for (int32_t x = 1; x <= 49; ++x)
            for (int32_t y = 1; y <= 49; ++y) AddFloorPlate(w, x * 100 + y, kEarth + (x + y) % 4, x, y);
        for (int32_t type = kWall; type <= kWall + 15; ++type) w.PictureSizes.Set(type, 64, 64);
        for (int32_t type : {kGuardTower, kTank}) w.PictureSizes.Set(type, 64, 64);
        for (int32_t type : {kSolarCell, kFactory, kBarracks, kRadar}) w.PictureSizes.Set(type, 128, 128);
        for (int32_t type : {kIncinerator, kTankFactory}) w.PictureSizes.Set(type, 192, 192);
        tables.Buildings = {{kSolarCell, 1000, 350, 80, 3},     {kIncinerator, 2000, 700, 180, -1},
                            {kRadar, 1250, 550, 120, -3},       {kWall, 50, 600, 20, 0},
                            {kFactory, 1000, 550, 80, -2},      {kBarracks, 1000, 450, 80, -1},
                            {kTankFactory, 2000, 700, 180, -4}, {kGuardTower, 850, 250, 80, -1}};
    }

    bool Blocked(int32_t item, int32_t cx, int32_t cy) const { return IsSiteBlocked(*world, item, cx, cy); }
    bool Place(int32_t item, int32_t cx, int32_t cy) {
        return PlaceBuilding(*world, tables, item, cx, cy, world->LocalPlayer);
    }
    void SetPlate(int32_t x, int32_t y, int32_t sprite) {
        for (bool ok = world->FloorPlates.First(); ok; ok = world->FloorPlates.Next()) {
            FloorPlateRecord& p = world->FloorPlates.Current();
            if (p.TileX == x && p.TileY == y) p.Sprite = sprite;
        }
    }
    const BuildingRecord& LastBuilding() {
        world->Buildings.Last();
        return world->Buildings.Current();
    }

    std::unique_ptr<World> world = std::make_unique<World>();
    game::Tables tables;
};

TEST_F(Placement, FootprintsMayTouchButNotShareACell) {
    AddTestBuilding(*world, kSolarCell, 10, 10, 2);  // cells 10..11, of another player
    AddTestBuilding(*world, kWall, 20, 20, 1, -1);   // a wall piece waiting to appear
    struct Case {
        int32_t item, cx, cy;
        bool blocked;
    };
    const Case cases[] = {
        {kSolarCell, 12, 10, false},  {kSolarCell, 8, 10, false},  {kSolarCell, 10, 12, false},
        {kSolarCell, 10, 8, false},   {kSolarCell, 12, 12, false}, {kSolarCell, 11, 10, true},
        {kSolarCell, 9, 9, true},     {kSolarCell, 11, 11, true},  {kSolarCell, 10, 9, true},
        {kWall, 11, 11, true},        {kWall, 12, 11, false},      {kIncinerator, 7, 7, false},
        {kIncinerator, 8, 8, true},   {kWall, 20, 20, true},       {kWall, 21, 20, false},
        {kTankFactory, 18, 18, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.item << " at " << c.cx << ", " << c.cy);
        EXPECT_EQ(Blocked(c.item, c.cx, c.cy), c.blocked);
    }
}

TEST_F(Placement, EveryCellOfTheFootprintMustBePlainEarth) {
    // Sand, desert, rock and spice, an earth-to-sand transition, and each of the four earth tiles.
    struct Case {
        int32_t sprite;
        bool blocked;
    };
    const Case cases[] = {{4421, true},  {4231, true},  {4331, true},  {4631, true},
                          {4105, true},  {4121, false}, {4122, false}, {4123, false},
                          {4124, false}, {4120, true},  {4125, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        SetPlate(22, 22, c.sprite);  // the bottom-right cell of a 3 x 3 footprint at 20, 20
        EXPECT_EQ(Blocked(kIncinerator, 20, 20), c.blocked);
        EXPECT_FALSE(Blocked(kIncinerator, 23, 20)) << "the cell beside it";
        EXPECT_FALSE(Blocked(kIncinerator, 20, 23)) << "the cell below it";
    }
}

TEST_F(Placement, TheFootprintStaysOffTheMapsEdge) {
    // MapWidth 51: a 2 x 2 building fits from 1 to 48, a 1 x 1 from 1 to 49, a 3 x 3 from 1 to 47.
    world->FloorPlates.Clear();
    struct Case {
        int32_t item, first, last;
    };
    for (const Case& c : {Case{kSolarCell, 1, 48}, Case{kWall, 1, 49}, Case{kIncinerator, 1, 47}}) {
        SCOPED_TRACE(c.item);
        for (int32_t cell = -1; cell <= 52; ++cell) {
            const bool inside = cell >= c.first && cell <= c.last;
            EXPECT_EQ(Blocked(c.item, cell, 10), !inside) << "cx " << cell;
            EXPECT_EQ(Blocked(c.item, 10, cell), !inside) << "cy " << cell;
        }
    }
}

TEST_F(Placement, AFinishedTowerBlocksTheFootprintsHoldingItsCellAndOtherUnitsDoNot) {
    AddTestUnit(*world, kGuardTower, 10, 10);  // stands at 10.5, 10.5
    AddTestUnit(*world, kTank, 30.5f, 30.5f, 2);
    for (int32_t cx = 6; cx <= 12; ++cx)
        for (int32_t cy = 6; cy <= 12; ++cy) {
            SCOPED_TRACE(::testing::Message() << cx << ", " << cy);
            const bool holds = cx <= 10 && cx + 2 >= 10 && cy <= 10 && cy + 2 >= 10;
            EXPECT_EQ(Blocked(kIncinerator, cx, cy), holds);
        }
    EXPECT_FALSE(Blocked(kIncinerator, 29, 29)) << "a tank";
}

TEST_F(Placement, APlacedSiteTakesItsValuesFromTheTableAndIsPaidAtOnce) {
    world->Players[1].Money = 1999;
    EXPECT_FALSE(Place(kIncinerator, 20, 20));
    EXPECT_TRUE(world->Buildings.Empty()) << "too little money";
    EXPECT_EQ(world->Players[1].Money, 1999);

    world->Players[1].Money = 2000;
    EXPECT_FALSE(Place(kIncinerator, 20, 20));
    ASSERT_EQ(world->Buildings.Count(), 1u);
    EXPECT_EQ(world->Players[1].Money, 0);
    EXPECT_EQ(LastBuilding(), (BuildingRecord{.Id = 10011,
                                              .Type = kIncinerator,
                                              .Width = 192,
                                              .Height = 192,
                                              .Owner = 1,
                                              .Hp = 700,
                                              .MaxHp = 700,
                                              .Progress = 1,
                                              .ProgressTotal = 180,
                                              .TileX = 20,
                                              .TileY = 20,
                                              .Energy = -1,
                                              .RallyX = 23,
                                              .RallyY = 23}));
    EXPECT_EQ(world->NextObjectId, 10011);
    EXPECT_EQ(world->ObstacleGrid(22, 22), -1) << "the site blocks movement at once";
    EXPECT_EQ(world->ObstacleGrid(23, 22), 0);

    EXPECT_TRUE(Place(kWall, 21, 21)) << "the same cell again";
    EXPECT_EQ(world->Buildings.Count(), 1u);
}

TEST_F(Placement, ANewSiteGoesToTheEndOfTheList) {
    AddTestBuilding(*world, kWall, 5, 5);
    AddTestBuilding(*world, kWall, 7, 5);
    world->Buildings.First();  // a walk left the first one current
    Place(kSolarCell, 30, 30);
    std::vector<int32_t> types;
    world->Buildings.ForEachConst([&](const BuildingRecord& b) { types.push_back(b.Type); });
    EXPECT_EQ(types, (std::vector<int32_t>{kWall, kWall, kSolarCell}));
}

TEST_F(Placement, StanceAndUpgradeMarkFollowTheItemAndTheOwnersResearch) {
    struct Case {
        int32_t item;
        int32_t research732, research733, research734;
        int32_t stance, variant;
    };
    const Case cases[] = {
        {kSolarCell, 0, 0, 0, 0, 0},   {kSolarCell, 1, 0, 0, 0, 2},   {kSolarCell, 0, 1, 1, 0, 0},
        {kFactory, 0, 0, 0, 3, 0},     {kFactory, 0, 1, 0, 3, 1},     {kFactory, 1, 0, 1, 3, 0},
        {kIncinerator, 0, 0, 1, 0, 1}, {kIncinerator, 1, 1, 0, 0, 0}, {kBarracks, 1, 1, 1, 2, 0},
        {kTankFactory, 0, 1, 0, 2, 0}, {kRadar, 1, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.item << " " << c.research732 << c.research733 << c.research734);
        world->Buildings.Clear();
        PlayerRecord& p = world->Players[1];
        p.Research732 = c.research732;
        p.Research733 = c.research733;
        p.Research734 = c.research734;
        ASSERT_FALSE(Place(c.item, 30, 30));
        ASSERT_EQ(world->Buildings.Count(), 1u);
        EXPECT_EQ(LastBuilding().Stance, c.stance);
        EXPECT_EQ(LastBuilding().SpriteVariant, c.variant);
    }
}

TEST_F(Placement, ASolarCellAfterAnUpgradedFactoryHasNoMarkBeforeItsResearch) {
    world->Players[1].Research733 = 1;
    Place(kFactory, 10, 10);
    Place(kSolarCell, 20, 20);
    EXPECT_EQ(LastBuilding().Type, kSolarCell);
    EXPECT_EQ(LastBuilding().SpriteVariant, 0);
    world->Players[1].Research732 = 1;
    Place(kSolarCell, 24, 20);
    EXPECT_EQ(LastBuilding().SpriteVariant, 2);
}

TEST_F(Placement, AnItemWithoutARowOfTheTableIsNotPlaced) {
    tables.Buildings.erase(tables.Buildings.begin() + 2);  // the radar centre's row
    EXPECT_FALSE(Place(kRadar, 10, 10));
    EXPECT_TRUE(world->Buildings.Empty());
    EXPECT_EQ(world->Players[1].Money, 100000);
    EXPECT_EQ(world->NextObjectId, 10001);
    tables.Buildings.clear();
    EXPECT_FALSE(Place(kWall, 10, 10));
    EXPECT_TRUE(world->Buildings.Empty());
}

TEST_F(Placement, MoneyAndPricesNearTheLimitsOfTheirRangeSaturate) {
    struct Case {
        int32_t money, price;
        bool placed;
        int32_t moneyAfter;
    };
    const Case cases[] = {
        {INT32_MAX, 1000, true, INT32_MAX - 1000},
        {INT32_MIN, 1000, false, INT32_MIN},
        {0, INT32_MIN, true, INT32_MAX},  // a damaged row paying the player
        {INT32_MAX, INT32_MIN, true, INT32_MAX},
        {-5, -10, true, 5},
        {1000, INT32_MAX, false, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.money << " " << c.price);
        world->Buildings.Clear();
        world->Players[1].Money = c.money;
        tables.Buildings = {{kSolarCell, c.price, 350, 80, 3}};
        Place(kSolarCell, 10, 10);
        EXPECT_EQ(world->Buildings.Count(), c.placed ? 1u : 0u);
        EXPECT_EQ(world->Players[1].Money, c.moneyAfter);
    }
}

TEST_F(Placement, AWallJoinsItsNeighboursWhetherOrNotItIsPaid) {
    Place(kWall, 10, 10);
    Place(kWall, 11, 10);
    world->Players[1].Money = 0;
    AddTestBuilding(*world, kWall, 10, 11);  // a piece joined by nothing yet
    EXPECT_FALSE(Place(kWall, 12, 10)) << "the site is free, the purse empty";
    std::vector<int32_t> types;
    world->Buildings.ForEachConst([&](const BuildingRecord& b) { types.push_back(b.Type); });
    // 10,10: right and below; 11,10: left; 10,11: above.
    EXPECT_EQ(types, (std::vector<int32_t>{kWall + 1 + 2, kWall + 4, kWall + 8}));
}

TEST_F(Placement, ANewNumberPassesOverTheNumbersOfObjectsInPlay) {
    // A loaded save's counter that lags behind its own objects: 10011 and 10021 are taken.
    AddTestBuilding(*world, kWall, 5, 5);
    world->Buildings.Current().Id = 10011;
    AddTestUnit(*world, kTank, 40.5f, 40.5f);
    world->Units.Current().Id = 10021.2f;
    Place(kSolarCell, 10, 10);
    EXPECT_EQ(LastBuilding().Id, 10031);
    EXPECT_EQ(world->NextObjectId, 10031);
    EXPECT_EQ(ObjectsBearing(*world, 10031), 1);
    Place(kSolarCell, 20, 10);
    EXPECT_EQ(LastBuilding().Id, 10041);
}

// A counter from a save at the end of its range starts again low, with its last digit, past the numbers in
// use.
TEST_F(Placement, ACounterAtTheEndOfItsRangeStartsAgainLow) {
    world->NextObjectId = INT32_MAX - 5;
    AddTestUnit(*world, 2101, 30, 30);
    world->Units.Current().Id = 2;
    EXPECT_FALSE(Place(kSolarCell, 10, 10));
    ASSERT_EQ(world->Buildings.Count(), 1);
    world->Buildings.First();
    EXPECT_EQ(world->Buildings.Current().Id, 12);
}

TEST(PicturesCollide, RectanglesThatTouchCollide) {
    const PlacedPicture a{100, 100, 64, 64};
    EXPECT_TRUE(PicturesCollide(a, {164, 100, 10, 10}));
    EXPECT_TRUE(PicturesCollide(a, {90, 90, 10, 10}));
    EXPECT_FALSE(PicturesCollide(a, {165, 100, 10, 10}));
    EXPECT_FALSE(PicturesCollide(a, {89, 100, 10, 10}));
    EXPECT_FALSE(PicturesCollide(a, {100, 165, 10, 10}));
    EXPECT_FALSE(PicturesCollide(a, {100, 89, 10, 10}));
    EXPECT_TRUE(PicturesCollide(a, {120, 120, 1, 1}));
}

}  // namespace
}  // namespace play
