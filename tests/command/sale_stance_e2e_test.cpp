// The command panels: the stance buttons set the stance of each selected unit, tower and factory for which
// the button counts, and a factory hands its stance to the units it makes; the sell button sells every
// selected object for half its price, construction sites and walls included, on a plain release only.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/command/command_script.h"

namespace command_e2e {
namespace {

constexpr int32_t kMoney = 10000;
// Half the shipped prices.
constexpr int32_t kHalfWall = 25, kHalfTower = 375, kHalfHarvester = 600, kHalfTank = 450;
constexpr int32_t kHalfSpeederFactory = 750, kHalfSolar = 500;

struct Placed {
    int32_t Item, X, Y;
};
constexpr Placed kHarvester{2002, 8, 10}, kTank{2402, 10, 10}, kSpeederFactory{1220, 14, 8},
    kWorkFactory{1200, 18, 8}, kBarracks{1210, 21, 8}, kTower{1052, 12, 14}, kSolar{1100, 14, 18},
    kVehicle{2001, 20, 14};
constexpr Placed kWalls[] = {{1000, 8, 14}, {1000, 9, 14}, {1000, 10, 14}};

const play::UnitRecord* UnitOfType(const play::World& world, int32_t type) {
    const std::vector<const play::UnitRecord*> units = UnitsOfType(world, type);
    return units.size() == 1 ? units[0] : nullptr;
}

int32_t UnitStance(const play::World& world, int32_t type) {
    const play::UnitRecord* u = UnitOfType(world, type);
    return u != nullptr ? u->Stance : -1;
}

int32_t BuildingStance(const play::World& world, const Placed& b) {
    const play::BuildingRecord* found = BuildingAt(world, b.X, b.Y);
    return found != nullptr ? found->Stance : -1;
}

TEST(Panels, StanceButtonsSetWhatTheyMayAndTheSellButtonSellsTheSelection) {
    mapfile::MapFile map = PlainEarthMap(kMoney);
    for (const Placed& o :
         {kHarvester, kTank, kSpeederFactory, kWorkFactory, kBarracks, kTower, kSolar, kVehicle})
        PutObject(map, o.Item, o.X, o.Y, 1);
    for (const Placed& w : kWalls) PutObject(map, w.Item, w.X, w.Y, 1);
    // Power for the barracks: 3 x 3 - 2 - 2 - 1 - 1 = 3 MW.
    PutObject(map, 1100, 16, 18, 1);
    PutObject(map, 1100, 18, 18, 1);
    InstalledGame game;
    const std::unique_ptr<play::World> rest = RestingWorld(game, "Tafeln", map, kScreen1024, kRestFrames);
    const play::UnitRecord* restingTower = UnitOfType(*rest, 1052);
    const play::UnitRecord* restingTank = UnitOfType(*rest, 2402);
    const play::UnitRecord* restingHarvester = UnitOfType(*rest, 2002);
    ASSERT_TRUE(restingTower && restingTank && restingHarvester) << "a finished tower is a unit";
    EXPECT_EQ(restingTower->Stance, 1);
    EXPECT_EQ(restingTower->X, kTower.X + 0.5f);
    EXPECT_EQ(BuildingAt(*rest, kTower.X, kTower.Y), nullptr);

    MouseScript s(kScreen1024, CameraOf(kScreen1024));
    s.Wait(kRestFrames);
    const auto on = [&](const play::UnitRecord* u) { return s.OnMap(u->X, u->Y); };
    const auto onBuilding = [&](const Placed& b) { return s.OnMap(b.X + 0.5f, b.Y + 0.5f); };
    const DesignPoint boxFrom = s.OnMap(restingHarvester->X - 1, restingHarvester->Y - 1);
    const DesignPoint boxTo = s.OnMap(restingTank->X + 1, restingTank->Y + 1);

    // Each step: the click, and the stances it leaves.
    struct Step {
        const char* What;
        MouseScript::Done Done;
        int32_t Harvester, Tank, SpeederFactory, WorkFactory, Tower;
    };
    std::vector<Step> steps;
    s.Drag(boxFrom, boxTo);
    steps.push_back({"passive for both", s.Click(StanceButton(0)), 0, 0, 2, 3, 1});
    steps.push_back({"pursuit for the tank", s.Click(StanceButton(2)), 0, 2, 2, 3, 1});
    steps.push_back({"work for the harvester", s.Click(StanceButton(3)), 3, 2, 2, 3, 1});
    steps.push_back({"no pursuit for the tank", s.Click(StanceButton(1)), 3, 1, 2, 3, 1});
    s.Click(onBuilding(kSpeederFactory));
    steps.push_back({"no pursuit for the speeders", s.Click(StanceButton(1)), 3, 1, 1, 3, 1});
    steps.push_back({"no work for the speeders", s.Click(StanceButton(3)), 3, 1, 1, 3, 1});
    s.Click(onBuilding(kWorkFactory));
    steps.push_back({"passive for the work vehicles", s.Click(StanceButton(0)), 3, 1, 1, 0, 1});
    steps.push_back({"no fight for the work vehicles", s.Click(StanceButton(1)), 3, 1, 1, 0, 1});
    steps.push_back({"work for the work vehicles", s.Click(StanceButton(3)), 3, 1, 1, 3, 1});
    s.Click(on(restingTower));
    steps.push_back({"passive for the tower", s.Click(StanceButton(0)), 3, 1, 1, 3, 0});
    steps.push_back({"no pursuit by a tower", s.Click(StanceButton(2)), 3, 1, 1, 3, 0});
    steps.push_back({"the tower's work button does nothing", s.Click(StanceButton(3)), 3, 1, 1, 3, 0});
    steps.push_back({"aggressive for the tower", s.Click(StanceButton(1)), 3, 1, 1, 3, 1});

    // The barracks made passive hands that on.
    s.Click(onBuilding(kBarracks));
    s.Click(StanceButton(0));
    const auto bought = s.Click(kInfantryButton);
    const int32_t made = bought.Frame + kInfantryTime / kGameSpeed + 1;

    // Sales.
    s.Click(onBuilding(kWalls[1]));
    const auto wallSold = s.Click(kSellButton);
    s.Click(on(restingTower));
    const auto towerSold = s.Click(kSellButton);
    s.Drag(boxFrom, boxTo);
    const auto unitsSold = s.Click(kSellButton);
    s.Click(onBuilding(kSpeederFactory));
    const auto factorySold = s.Click(kSellButton, 8);
    // A release that completes a double click sells nothing.
    const auto doubled = s.DoubleClick(onBuilding(kSolar), kSellButton);
    const auto solarSold = s.Click(kSellButton);
    // A site just placed sells for half the full price.
    s.Click(on(UnitOfType(*rest, 2001)));
    s.Click(kSolarButton);
    const auto placed = s.Click(s.OnMap(22.5f, 18.5f));
    s.RightClick(s.OnMap(22.5f, 18.5f));
    s.Click(s.OnMap(22.5f, 18.5f));
    const auto siteSold = s.Click(kSellButton);

    std::vector<int32_t> frames = {made,
                                   wallSold.Frame - 1,
                                   wallSold.Frame,
                                   towerSold.Frame,
                                   unitsSold.Frame,
                                   factorySold.Frame - 1,
                                   factorySold.Frame,
                                   doubled.Frame,
                                   solarSold.Frame,
                                   placed.Frame,
                                   siteSold.Frame};
    for (const Step& step : steps) frames.push_back(step.Done.Frame);
    const GameRun run = PlayScript(game, "Tafeln", map, kScreen1024, s, frames);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Saves saves(game, frames);

    for (const Step& step : steps) {
        SCOPED_TRACE(step.What);
        const play::World& w = saves.At(step.Done.Frame);
        EXPECT_EQ(UnitStance(w, 2002), step.Harvester);
        EXPECT_EQ(UnitStance(w, 2402), step.Tank);
        EXPECT_EQ(BuildingStance(w, kSpeederFactory), step.SpeederFactory);
        EXPECT_EQ(BuildingStance(w, kWorkFactory), step.WorkFactory);
        EXPECT_EQ(UnitStance(w, 1052), step.Tower);
    }
    const play::UnitRecord* infantry = UnitOfType(saves.At(made), 2101);
    ASSERT_NE(infantry, nullptr);
    EXPECT_EQ(infantry->Stance, 0);

    // Each sale pays half the price of every object sold and takes them off the map.
    int32_t money = LocalMoney(saves.At(wallSold.Frame - 1));
    const play::World& walls = saves.At(wallSold.Frame);
    EXPECT_EQ(LocalMoney(walls), money += kHalfWall);
    EXPECT_EQ(BuildingAt(walls, kWalls[1].X, kWalls[1].Y), nullptr);
    // The two left are single pieces again.
    for (const Placed& w : {kWalls[0], kWalls[2]}) {
        SCOPED_TRACE(w.X);
        ASSERT_NE(BuildingAt(walls, w.X, w.Y), nullptr);
        EXPECT_NE(ExistingBuildingAt(walls, w.X, w.Y).Type,
                  ExistingBuildingAt(saves.At(wallSold.Frame - 1), w.X, w.Y).Type);
    }
    EXPECT_EQ(ExistingBuildingAt(walls, kWalls[0].X, kWalls[0].Y).Type,
              ExistingBuildingAt(walls, kWalls[2].X, kWalls[2].Y).Type);

    EXPECT_EQ(LocalMoney(saves.At(towerSold.Frame)), money += kHalfTower);
    EXPECT_EQ(UnitOfType(saves.At(towerSold.Frame), 1052), nullptr);
    EXPECT_EQ(LocalMoney(saves.At(unitsSold.Frame)), money += kHalfHarvester + kHalfTank);
    EXPECT_TRUE(UnitsOfType(saves.At(unitsSold.Frame), 2002).empty());
    EXPECT_TRUE(UnitsOfType(saves.At(unitsSold.Frame), 2402).empty());
    // Held over the button, nothing yet; the release sells.
    EXPECT_EQ(LocalMoney(saves.At(factorySold.Frame - 1)), money);
    EXPECT_NE(BuildingAt(saves.At(factorySold.Frame - 1), kSpeederFactory.X, kSpeederFactory.Y), nullptr);
    EXPECT_EQ(LocalMoney(saves.At(factorySold.Frame)), money += kHalfSpeederFactory);
    EXPECT_EQ(BuildingAt(saves.At(factorySold.Frame), kSpeederFactory.X, kSpeederFactory.Y), nullptr);
    EXPECT_EQ(LocalMoney(saves.At(doubled.Frame)), money);
    EXPECT_NE(BuildingAt(saves.At(doubled.Frame), kSolar.X, kSolar.Y), nullptr);
    EXPECT_EQ(LocalMoney(saves.At(solarSold.Frame)), money += kHalfSolar);
    EXPECT_EQ(BuildingAt(saves.At(solarSold.Frame), kSolar.X, kSolar.Y), nullptr);

    const play::BuildingRecord* site = BuildingAt(saves.At(placed.Frame), 22, 18);
    ASSERT_NE(site, nullptr);
    EXPECT_LT(site->Progress, site->ProgressTotal);
    EXPECT_EQ(LocalMoney(saves.At(placed.Frame)), money -= 2 * kHalfSolar);
    EXPECT_EQ(LocalMoney(saves.At(siteSold.Frame)), money += kHalfSolar);
    EXPECT_EQ(BuildingAt(saves.At(siteSold.Frame), 22, 18), nullptr);
}

}  // namespace
}  // namespace command_e2e
