#include "game/play/rules/commands/production_choice.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "game/testing/test_objects.h"

namespace play {
namespace {

class ProductionChoiceTest : public ::testing::Test {
  protected:
    ProductionChoiceTest() {
        world->LocalPlayer = 1;
        world->Players[1].Money = 5000;
    }
    BuildingRecord& Add(int32_t type, int32_t id, int32_t owner = 1) {
        world->Buildings.Last();
        AddTestBuilding(*world, type, 5, 5, owner);
        world->Buildings.Current().Id = id;
        return world->Buildings.Current();
    }
    int32_t& Money() { return world->Players[1].Money; }
    std::unique_ptr<World> world = std::make_unique<World>();
    ProductionChoice choice;
};

TEST_F(ProductionChoiceTest, BuyingPaysAndAppendsCancellingRefunds) {
    BuyItem(*world, "2402   900", "2201", "   600", 350, choice);
    EXPECT_TRUE(choice.QueueChanged);
    EXPECT_EQ(choice.NewQueue, "2402   9002201   600");
    EXPECT_EQ(Money(), 4650);

    ProductionChoice cancel;
    EXPECT_TRUE(CancelItem(*world, "2402   9002201   6002201   600", 0, 2201, 350, cancel));
    EXPECT_EQ(cancel.NewQueue, "2402   9002201   600");
    EXPECT_EQ(cancel.NewCurrentItem, kNoCurrentChange);
    EXPECT_EQ(Money(), 5000);

    ProductionChoice current;
    EXPECT_TRUE(CancelItem(*world, "2402   900", 2201, 2201, 350, current));
    EXPECT_FALSE(current.QueueChanged);
    EXPECT_EQ(current.NewCurrentItem, kCancelCurrent);
    EXPECT_EQ(Money(), 5350);

    ProductionChoice none;
    EXPECT_FALSE(CancelItem(*world, "2402   900", 2402, 2201, 350, none));
    EXPECT_FALSE(none.QueueChanged);
    EXPECT_EQ(none.NewCurrentItem, kNoCurrentChange);
    EXPECT_EQ(Money(), 5350);
}

TEST_F(ProductionChoiceTest, MoneyNearTheLimitsStaysWithinThem) {
    Money() = INT_MAX - 10;
    ProductionChoice choice;
    CancelItem(*world, "2201   600", 0, 2201, 350, choice);
    EXPECT_EQ(Money(), INT_MAX);
    Money() = INT_MIN + 10;
    EXPECT_FALSE(CanAfford(*world, 350));
    EXPECT_TRUE(CanAfford(*world, INT_MIN + 10));
    BuyItem(*world, "", "2201", "   600", INT_MAX, choice);
    EXPECT_EQ(Money(), INT_MIN);
    world->LocalPlayer = 9;  // no record: nothing is paid, nothing is affordable
    EXPECT_FALSE(CanAfford(*world, 0));
    BuyItem(*world, "", "2201", "   600", 350, choice);
}

TEST_F(ProductionChoiceTest, AFactorysChoiceGoesToItAloneALaboratorysToEveryLaboratoryOfTheLocalPlayer) {
    BuildingRecord& otherFactory = Add(1240, 10);
    BuildingRecord& lab = Add(1400, 20);
    BuildingRecord& foreignLab = Add(1400, 30, 2);
    BuildingRecord& factory = Add(1240, 40);
    BuildingRecord& secondLab = Add(1400, 50);
    secondLab.Queue = "0713  4000";
    secondLab.CurrentItem = 713;

    choice.QueueChanged = true;
    choice.NewQueue = "2402   900";
    world->Buildings.First();
    while (world->Buildings.Current().Id != factory.Id) world->Buildings.Next();
    ApplyProductionChoice(*world, choice);
    EXPECT_EQ(factory.Queue, "2402   900");
    EXPECT_EQ(otherFactory.Queue, "");

    choice.NewQueue = "0712  3000";
    choice.NewCurrentItem = kCancelCurrent;
    world->Buildings.First();
    world->Buildings.Next();
    ApplyProductionChoice(*world, choice);
    EXPECT_EQ(world->Buildings.Current().Id, lab.Id) << "the chosen laboratory stays current";
    for (const BuildingRecord* b : {&lab, &secondLab}) {
        EXPECT_EQ(b->Queue, "0712  3000");
        EXPECT_EQ(b->CurrentItem, 0);
    }
    EXPECT_EQ(foreignLab.Queue, "");
    EXPECT_EQ(factory.Queue, "2402   900");

    // Nothing asked: nothing written, also where a laboratory's queue differs.
    secondLab.Queue = "0713  4000";
    ApplyProductionChoice(*world, ProductionChoice{});
    EXPECT_EQ(secondLab.Queue, "0713  4000");
    // Only the current item.
    ProductionChoice current;
    current.NewCurrentItem = kCancelCurrent;
    secondLab.CurrentItem = 716;
    ApplyProductionChoice(*world, current);
    EXPECT_EQ(secondLab.CurrentItem, 0);
    EXPECT_EQ(secondLab.Queue, "0713  4000");
}

}  // namespace
}  // namespace play
