#include "game/play/rules/commands/sale.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/play/rules/commands/selection_removal.h"
#include "game/play/rules/ground/passability.h"
#include "game/play/rules/ground/wall_pieces.h"
#include "game/play/world/path_code.h"
#include "game/testing/map_test_game.h"
#include "game/testing/recording_feedback.h"
#include "game/testing/test_objects.h"
#include "game/testing/unit_world.h"

namespace play {
namespace {

class SaleTest : public ::testing::Test {
  protected:
    SaleTest() {
        fixture.session.Tables = testing::ShippedTables();
        for (int32_t type : {1200, 1400, 1300, 1052}) world().PictureSizes.Set(type, 128, 128);
        for (int32_t type = 1000; type <= 1015; ++type) world().PictureSizes.Set(type, 64, 64);
        world().Players[1].Money = 1000;
    }
    World& world() { return fixture.world(); }
    RuleContext rules() const { return fixture.rules(); }

    BuildingRecord& Building(int32_t type, float x, float y, bool selected = true, int32_t owner = 1) {
        world().Buildings.Last();
        AddTestBuilding(world(), type, x, y, owner);
        BuildingRecord& b = world().Buildings.Current();
        b.Id = 200000 + 10 * static_cast<int32_t>(world().Buildings.Count());
        b.Selection = selected ? 2 : 0;
        return b;
    }
    UnitRecord& Unit(float type, float x, float y, bool selected = true) {
        UnitRecord& u = fixture.Add(type, x, y);
        u.Selection = selected ? 2.0f : 0.0f;
        return u;
    }
    std::vector<int32_t> BuildingIds() {
        std::vector<int32_t> ids;
        world().Buildings.ForEachConst([&](const BuildingRecord& b) { ids.push_back(b.Id); });
        return ids;
    }

    UnitWorld fixture{40, 40};
};

TEST_F(SaleTest, HalfPricesOfTheSelectionRoundedDownWallsAsItem1000) {
    Building(1200, 5, 5);                          // 1000
    Building(1300, 10, 5, false);                  // not selected
    BuildingRecord& site = Building(1400, 15, 5);  // 2000, however little is built
    site.Progress = 1;
    Building(1000, 20, 5);  // 50, whatever the neighbour mask
    Building(1013, 21, 5);
    Unit(2402, 8.5f, 8.5f);    // 900
    Unit(2402, 9.5f, 8.5f);    // 900
    Unit(1052, 12.5f, 12.5f);  // a finished tower: 750
    Unit(2201, 13.5f, 12.5f, false);
    Unit(2199, 14.5f, 12.5f);                 // no row: 0
    Unit(2101, 15.5f, 12.5f).Type = 4000.0f;  // beyond the tables: 0
    EXPECT_EQ(SaleValue(world(), rules()), 500 + 1000 + 25 + 25 + 450 + 450 + 375);
    EXPECT_EQ(world().Players[1].Money, 1000) << "the value alone sells nothing";
    EXPECT_EQ(world().Buildings.Count(), 5u);
}

TEST_F(SaleTest, ASaleCreditsTheLocalPlayerAndTakesTheSelectionOutOfTheWorld) {
    Building(1200, 5, 5);
    const BuildingRecord& kept = Building(1300, 10, 5, false);
    const int32_t keptId = kept.Id;
    Unit(2402, 20.5f, 20.5f);
    Unit(2201, 21.5f, 20.5f, false);
    RebuildPassabilityGrid(world());
    ASSERT_EQ(world().ObstacleGrid(5, 5), -1);
    EXPECT_EQ(SellSelection(world(), rules()), 500 + 450);
    EXPECT_EQ(world().Players[1].Money, 1000 + 950);
    EXPECT_EQ(BuildingIds(), std::vector<int32_t>{keptId});
    ASSERT_EQ(world().Units.Count(), 1u);
    world().Units.ForEachConst([](const UnitRecord& u) { EXPECT_EQ(u.Type, 2201); });
    EXPECT_EQ(world().ObstacleGrid(5, 5), 0) << "the factory's cells are free at once";
    EXPECT_EQ(world().ObstacleGrid(10, 5), -1);
    // Nothing selected is left: a second sale brings nothing.
    EXPECT_EQ(SellSelection(world(), rules()), 0);
    EXPECT_EQ(world().Players[1].Money, 1950);
}

TEST_F(SaleTest, ASoldWallRejoinsTheOthersAndASoldLaboratoryIsNoLongerCounted) {
    Building(1000, 5, 5, false);
    Building(1000, 6, 5);
    Building(1000, 7, 5, false);
    Building(1400, 10, 10);
    UpdateWallPieces(world());
    RebuildPassabilityGrid(world());
    ASSERT_EQ(world().Players[1].ResearchLabs, 1);
    EXPECT_EQ(SellSelection(world(), rules()), 25 + 1000);
    std::vector<int32_t> types;
    world().Buildings.ForEachConst([&](const BuildingRecord& b) { types.push_back(b.Type); });
    EXPECT_EQ(types, (std::vector<int32_t>{1000, 1000})) << "the row is broken";
    EXPECT_EQ(world().ObstacleGrid(6, 5), 0);
    EXPECT_EQ(world().Players[1].ResearchLabs, 0);
}

TEST_F(SaleTest, ASoldTowerFreesItsCell) {
    Unit(1052, 12, 12);
    RebuildPassabilityGrid(world());
    ASSERT_EQ(world().ObstacleGrid(12, 12), -1);
    EXPECT_EQ(SellSelection(world(), rules()), 375);
    EXPECT_EQ(world().ObstacleGrid(12, 12), 0);
}

// Units that aimed at a sold object let it go, as they do when it is destroyed.
TEST_F(SaleTest, TheUnitsAimingAtASoldObjectAreReleased) {
    const BuildingRecord& plant = Building(1300, 5, 5);
    const BuildingRecord& other = Building(1200, 15, 5, false);
    const UnitRecord& sold = Unit(2402, 30.5f, 30.5f);
    UnitRecord& harvester = Unit(2002, 20.5f, 20.5f, false);
    harvester.TargetId = static_cast<float>(plant.Id);
    harvester.Cargo = -5;
    harvester.DestX = 6;
    UnitRecord& attacker = Unit(2402, 25.5f, 20.5f, false);
    attacker.TargetId = sold.Id;
    attacker.PlayerOrder = 1;
    AppendCell(attacker.Path, 26, 21);
    UnitRecord& builder = Unit(2001, 25.5f, 25.5f, false);
    builder.TargetId = static_cast<float>(other.Id);
    SellSelection(world(), rules());
    EXPECT_EQ(harvester.TargetId, -1);
    EXPECT_EQ(harvester.DestX, harvester.X) << "stopped where it stands";
    EXPECT_EQ(attacker.TargetId, -1);
    EXPECT_EQ(attacker.PlayerOrder, -1);
    EXPECT_TRUE(attacker.Path.empty());
    EXPECT_EQ(builder.TargetId, static_cast<float>(other.Id)) << "aims at what is still there";
}

// A walk of Buildings or Units that sells from its middle goes on with the records that remain, also
// when the sale takes the record it stands on and the records around it.
TEST_F(SaleTest, WalksUnderWayGoOnWithTheRecordsThatRemain) {
    struct Case {
        std::vector<bool> selected;
        size_t sellAt;  // the walk's position when the sale happens
    };
    const Case cases[] = {
        {{true, true, true}, 0},         {{true, true, true}, 1},
        {{true, true, true}, 2},         {{false, true, false, true}, 1},
        {{true, false, true}, 2},        {{false, false, true, true}, 0},
        {{true, false, false, true}, 1}, {{false}, 0},
    };
    for (const Case& c : cases) {
        for (bool units : {false, true}) {
            SCOPED_TRACE(std::to_string(c.sellAt) + (units ? " units" : " buildings"));
            world().Buildings.Clear();
            world().Units.Clear();
            std::vector<int32_t> expected;
            for (size_t i = 0; i < c.selected.size(); ++i) {
                const auto id = static_cast<int32_t>(i);
                if (units)
                    Unit(2402, 5.5f + static_cast<float>(i), 5.5f, c.selected[i]).Id = static_cast<float>(id);
                else
                    Building(1200, 5 + 3 * static_cast<float>(i), 5, c.selected[i]).Id = id;
                if (i > c.sellAt && !c.selected[i]) expected.push_back(id);
            }
            std::vector<int32_t> visited;
            size_t at = 0;
            const auto walk = [&](auto& list) {
                for (bool ok = list.First(); ok; ok = list.Next()) {
                    if (at > c.sellAt) visited.push_back(static_cast<int32_t>(list.Current().Id));
                    if (at++ == c.sellAt) SellSelection(world(), rules());
                }
            };
            if (units)
                walk(world().Units);
            else
                walk(world().Buildings);
            EXPECT_EQ(visited, expected);
        }
    }
}

TEST_F(SaleTest, AListThatNoWalkStandsOnHasNoCurrentRecordAfterwardsAndAnAddGoesFirst) {
    Unit(2402, 5.5f, 5.5f, false);
    Unit(2402, 6.5f, 5.5f);
    world().Units.Rewind();
    DeleteSelection(world());
    EXPECT_FALSE(world().Units.HasCurrent());
    // A walk standing on a record that stays keeps it.
    Unit(2402, 7.5f, 5.5f);
    world().Units.First();
    const float first = world().Units.Current().Id;
    DeleteSelection(world());
    ASSERT_TRUE(world().Units.HasCurrent());
    EXPECT_EQ(world().Units.Current().Id, first);
}

TEST_F(SaleTest, TheCreditStaysWithinTheRangeOfMoney) {
    world().Players[1].Money = INT_MAX - 100;
    Building(1200, 5, 5);
    SellSelection(world(), rules());
    EXPECT_EQ(world().Players[1].Money, INT_MAX);
}

}  // namespace
}  // namespace play
