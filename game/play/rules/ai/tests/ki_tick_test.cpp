#include "game/play/rules/ai/ki_tick.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "game/play/rules/ai/ai_inventory.h"
#include "game/play/rules/ai/computer_price.h"
#include "game/play/rules/ai/ki_orders.h"
#include "game/play/rules/ai/ki_state.h"
#include "game/testing/computer_site_maps.h"
#include "game/testing/map_test_game.h"
#include "game/testing/test_objects.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

using testing::kSandTile;

constexpr int32_t kKi = 2;

// Player 2 runs by the computer on a 40 x 40 earth map beside player 1, at difficulty 2, with the shipped
// tables; its construction vehicle stands in cell (20, 20).
class KiTick : public ::testing::Test {
  protected:
    KiTick() {
        World& w = *world;
        testing::EarthMap(w, 40);
        w.PlayerCount = 3;
        w.LocalPlayer = 1;
        w.NextObjectId = 10001;
        for (int32_t p = 1; p <= 3; ++p) w.Players[static_cast<size_t>(p)].Threat = "000000|0";
        player().AiMask = 15;
        player().Money = 5000;
        player().Energy = 5;
        settings.Schwierigkeitsgrad = 2;
    }
    PlayerRecord& player() { return world->Players[kKi]; }
    RuleContext rules() const { return {settings, tables, {}, 0}; }
    void Tick(int32_t who = kKi) { KiPlayerTick(*world, rules(), who, kiState); }

    BuildingRecord& Building(int32_t type, float x, float y, bool complete = true, int32_t owner = kKi) {
        world->Buildings.Last();
        AddTestBuilding(*world, type, x, y, owner);
        BuildingRecord& b = world->Buildings.Current();
        if (!complete) b.Progress = 1;
        return b;
    }
    UnitRecord& Unit(int32_t type, float x, float y, int32_t owner = kKi) {
        world->Units.Last();
        AddTestUnit(*world, type, x, y, owner);
        return world->Units.Current();
    }
    UnitRecord& Vehicle() { return Unit(2001, 20.5f, 20.5f); }
    std::vector<const BuildingRecord*> BuildingsOf(int32_t owner, int32_t type) const {
        std::vector<const BuildingRecord*> found;
        world->Buildings.ForEachConst([&](const BuildingRecord& b) {
            if (b.Owner == owner && b.Type == type) found.push_back(&b);
        });
        return found;
    }

    std::unique_ptr<World> world = std::make_unique<World>();
    game::Settings settings;
    const game::Tables tables = testing::ShippedTables();
    int32_t kiState = kKiAct;
};

TEST(KiStates, FollowTheBuildingsTheThreatAndADrawOutOfNoSite) {
    struct Case {
        int32_t state;
        bool mustWait, threatened;
        int32_t leaveDraw;  // what Random(100) gives, -1: no draw expected
        int32_t next;
    };
    const Case cases[] = {
        {kKiAct, false, false, -1, kKiAct},      {kKiAct, true, false, -1, kKiWait},
        {kKiWait, false, false, -1, kKiAct},     {kKiWait, true, false, -1, kKiWait},
        {kKiWait, true, true, -1, kKiAct},       {kKiAct, true, true, -1, kKiAct},
        {kKiNoSite, false, false, 0, kKiNoSite}, {kKiNoSite, true, false, 2, kKiNoSite},
        {kKiNoSite, false, false, 1, kKiAct},    {kKiNoSite, true, false, 1, kKiAct},
        {kKiNoSite, false, true, -1, kKiAct},
    };
    for (const Case& c : cases) {
        if (c.leaveDraw >= 0)
            SeedNextDraw(100, c.leaveDraw);
        else
            rt::SeedRandom(9);
        const uint32_t probe = 4242;
        const int32_t next = NextKiState(c.state, c.mustWait, c.threatened);
        EXPECT_EQ(next, c.next) << c.state << c.mustWait << c.threatened << c.leaveDraw;
        if (c.leaveDraw < 0) {
            const int32_t after = rt::Random(probe);
            rt::SeedRandom(9);
            EXPECT_EQ(after, rt::Random(probe)) << c.state << ": no draw";
        }
    }
}

TEST_F(KiTick, WaitsWhileItsSiteGoesUpButKeepsItsStances) {
    Vehicle().Stance = 0;
    Unit(2402, 5, 5).Stance = 1;
    Unit(2002, 6, 5).Stance = 1;
    Building(1200, 5, 10).Stance = 0;
    Building(1240, 10, 10).Stance = 0;
    Building(1300, 15, 10).Stance = 1;
    Building(1100, 25, 25, false);
    player().Energy = 0;  // a solar cell would be chosen
    Tick();
    EXPECT_EQ(kiState, kKiWait);
    EXPECT_EQ(player().Money, 5000);
    EXPECT_EQ(world->Buildings.Count(), 4u);
    std::vector<int32_t> stances;
    world->Buildings.ForEachConst([&](const BuildingRecord& b) { stances.push_back(b.Stance); });
    EXPECT_EQ(stances, (std::vector<int32_t>{3, 2, 1, 0}));
    stances.clear();
    world->Units.ForEachConst([&](const UnitRecord& u) { stances.push_back(u.Stance); });
    EXPECT_EQ(stances, (std::vector<int32_t>{3, 2, 3}));
    // Another player's site does not make it wait.
    world->Buildings.Last();
    world->Buildings.Current().Owner = 3;
    Tick();
    EXPECT_EQ(kiState, kKiAct);
    EXPECT_EQ(BuildingsOf(kKi, 1100).size(), 1u);
}

// A site that no construction vehicle of its own can finish any more does not hold the player up: it orders
// a new vehicle.
TEST_F(KiTick, ASiteWithoutAVehicleToFinishItLetsThePlayerAct) {
    Building(1200, 5, 10);
    Building(1100, 25, 25, false);
    player().Energy = 0;
    struct Case {
        const char* name;
        int32_t vehicleLife;  // 99: no vehicle
        bool waits;
    };
    const Case cases[] = {{"no vehicle", 99, false},
                          {"a dying vehicle", 2, false},
                          {"a vehicle of another player", 98, false},
                          {"a vehicle in play", 0, true},
                          {"a vehicle still to come", -3, true}};
    for (const Case& c : cases) {
        world->Units.Clear();
        if (c.vehicleLife == 98)
            Unit(2001, 20.5f, 20.5f, 3);
        else if (c.vehicleLife != 99)
            Vehicle().LifeState = c.vehicleLife;
        for (bool ok = world->Buildings.First(); ok; ok = world->Buildings.Next())
            world->Buildings.Current().Queue.clear();
        player().Money = 5000;
        kiState = kKiAct;
        Tick();
        EXPECT_EQ(kiState, c.waits ? kKiWait : kKiAct) << c.name;
        const bool hasVehicle = c.vehicleLife == 0 || c.vehicleLife == -3 || c.vehicleLife == 2;
        if (c.waits) {
            EXPECT_EQ(player().Money, 5000) << c.name;
        } else if (!hasVehicle) {
            EXPECT_EQ(BuildingsOf(kKi, 1200)[0]->Queue, "2001   800") << c.name;
            EXPECT_EQ(player().Money, 5000 - 900) << c.name;
        }
    }
}

TEST_F(KiTick, AThreatMakesAWaitingPlayerAct) {
    Vehicle();
    Building(1210, 5, 10);
    Building(1100, 25, 25, false);
    player().Threat = "100000|1";
    Tick();
    EXPECT_EQ(kiState, kKiAct);
    EXPECT_EQ(player().Threat, "000000|0");
    EXPECT_EQ(BuildingsOf(kKi, 1210)[0]->Queue, "2101   400");
}

// A threat of infantry: infantry from the barracks, and for the MG speeders research 722 first.
TEST_F(KiTick, QueuesResearchInEveryIdleLaboratoryAndUnitsInIdleFactories) {
    Vehicle();
    Building(1210, 5, 10);
    Building(1210, 5, 14);
    Building(1400, 10, 10).CurrentItem = 713;  // researching, but its queue is empty
    Building(1400, 10, 14);
    Building(1400, 10, 18).Queue = " 713  4000";
    Building(1400, 10, 22, false);
    Building(1400, 10, 26, true, 3);
    BuildingRecord& busyBarracks = Building(1210, 5, 18);
    busyBarracks.CurrentItem = 2101;  // an item in production, its queue empty
    struct Case {
        int32_t money;
        int32_t labs;      // laboratories that get 722
        int32_t barracks;  // barracks that get infantry
    };
    const Case cases[] = {{4300, 2, 2}, {4299, 2, 1}, {4150, 2, 1}, {4149, 2, 0}, {3999, 1, 2}, {149, 0, 0}};
    for (const Case& c : cases) {
        for (bool ok = world->Buildings.First(); ok; ok = world->Buildings.Next()) {
            BuildingRecord& b = world->Buildings.Current();
            if (b.Queue != " 713  4000") b.Queue.clear();
        }
        player().Money = c.money;
        player().Threat = "100000|1";
        Tick();
        std::vector<std::string> queues;
        world->Buildings.ForEachConst([&](const BuildingRecord& b) { queues.push_back(b.Queue); });
        const std::string lab = " 722  5000", infantry = "2101   400";
        EXPECT_EQ(queues, (std::vector<std::string>{c.barracks > 0 ? infantry : "",
                                                    c.barracks > 1 ? infantry : "", c.labs > 0 ? lab : "",
                                                    c.labs > 1 ? lab : "", " 713  4000", "", "", ""}))
            << c.money;
        EXPECT_EQ(player().Money, c.money - 2000 * c.labs - 150 * c.barracks) << c.money;
    }
}

TEST_F(KiTick, PlacesItsBuildingNearItsVehicleAtTheComputersPrice) {
    struct Case {
        int32_t difficulty, price;
    };
    for (const Case c : {Case{1, 1333}, Case{2, 1000}, Case{3, 667}}) {
        world->Buildings.Clear();
        world->Units.Clear();
        Vehicle();
        settings.Schwierigkeitsgrad = c.difficulty;
        player().Money = 5000;
        player().Energy = 0;
        player().Research732 = 1;
        const int32_t before = world->NextObjectId;
        rt::SeedRandom(static_cast<uint32_t>(c.difficulty));
        Tick();
        EXPECT_EQ(player().Money, 5000 - c.price) << c.difficulty;
        ASSERT_EQ(world->Buildings.Count(), 1u);
        const BuildingRecord& b = world->Buildings.Current();
        EXPECT_EQ(b.Type, 1100);
        EXPECT_EQ(b.Owner, kKi);
        EXPECT_EQ(b.Id, world->NextObjectId);
        EXPECT_GT(b.Id, before);
        EXPECT_EQ(b.Hp, 350);
        EXPECT_EQ(b.MaxHp, 350);
        EXPECT_EQ(b.Progress, 1);
        EXPECT_EQ(b.ProgressTotal, 80);
        EXPECT_EQ(b.Energy, 3);
        EXPECT_EQ(b.RallyX, b.TileX + 2);
        EXPECT_EQ(b.RallyY, b.TileY + 2);
        EXPECT_EQ(b.Stance, 0);
        EXPECT_EQ(b.SpriteVariant, 2);
        EXPECT_LE(std::abs(b.TileX - 20), 8);
        EXPECT_LE(std::abs(b.TileY - 20), 8);
        EXPECT_EQ(world->ObstacleGrid(static_cast<int32_t>(b.TileX), static_cast<int32_t>(b.TileY)), -1)
            << "the passability grid was rebuilt";
    }
}

TEST_F(KiTick, AFactoryItPlacesProducesWithItsStanceAndMark) {
    Vehicle();
    Building(1100, 30, 30);  // energy enough is the player's 5
    player().Money = 1200;   // below 7000: the economy, and without a factory it builds one
    player().Research733 = 1;
    Tick();
    const std::vector<const BuildingRecord*> factories = BuildingsOf(kKi, 1200);
    ASSERT_EQ(factories.size(), 1u);
    EXPECT_EQ(factories[0]->Stance, 3);
    EXPECT_EQ(factories[0]->SpriteVariant, 1);
    EXPECT_EQ(player().Money, 200);
}

TEST_F(KiTick, AShortPurseOrAMissingRowPlacesNothing) {
    Vehicle();
    player().Energy = 0;
    player().Money = 999;
    Tick();
    EXPECT_EQ(world->Buildings.Count(), 0u);
    EXPECT_EQ(player().Money, 999);
    game::Tables noRows = tables;
    noRows.Buildings.clear();
    player().Money = 5000;
    KiPlayerTick(*world, {settings, noRows, {}, 0}, kKi, kiState);
    EXPECT_EQ(world->Buildings.Count(), 0u);
    EXPECT_EQ(player().Money, 5000);
}

// After 512 failed tries nothing is placed, nothing paid, and every computer player waits until a draw
// leaves the state or a threat is seen.
TEST_F(KiTick, NoSiteMakesEveryComputerPlayerWait) {
    testing::PaintMap(*world, kSandTile);
    Vehicle();
    player().Energy = 0;
    Tick();
    EXPECT_EQ(kiState, kKiNoSite);
    EXPECT_EQ(player().Money, 5000);
    EXPECT_EQ(world->Buildings.Count(), 0u);
    // Player 3 would order a construction vehicle from its factory.
    PlayerRecord& other = world->Players[3];
    other.AiMask = 15;
    BuildingRecord& factory = Building(1200, 5, 10, true, 3);
    struct Case {
        const char* name;
        int32_t leaveDraw;
        const char* threat;
        bool acts;
    };
    const Case cases[] = {{"no draw of 1", 0, "000000|0", false},
                          {"a draw of 1", 1, "000000|0", true},
                          {"a threat", 0, "000100|2", true}};
    for (const Case& c : cases) {
        kiState = kKiNoSite;
        other.Money = 5000;
        other.Threat = c.threat;
        factory.Queue.clear();
        SeedNextDraw(100, c.leaveDraw);
        Tick(3);
        EXPECT_EQ(kiState, c.acts ? kKiAct : kKiNoSite) << c.name;
        EXPECT_EQ(other.Money, c.acts ? 4100 : 5000) << c.name;
        EXPECT_EQ(factory.Queue, c.acts ? "2001   800" : "") << c.name;
    }
}

TEST_F(KiTick, DoesNothingUnlessTheComputerIsSwitchedOn) {
    Vehicle().Stance = 0;
    player().Energy = 0;
    for (int32_t off : {0, -1, 2}) {
        settings.F9_Computer = off;
        Tick();
        EXPECT_EQ(world->Buildings.Count(), 0u) << off;
        EXPECT_EQ(world->Units.Current().Stance, 0) << off;
        EXPECT_EQ(player().Money, 5000) << off;
    }
}

TEST_F(KiTick, TheMaskSwitchesBuildingOff) {
    Vehicle();
    player().Energy = 0;
    player().AiMask = 7;  // 0111: produces and attacks, does not build
    Tick();
    EXPECT_EQ(world->Buildings.Count(), 0u);
    EXPECT_EQ(player().Money, 5000);
}

// Types from maps and saves outside 1000 to 2500 are not counted, and the count of a type with many objects
// is whole.
TEST(AiInventories, CountTheTypesOfTheTableOnly) {
    auto world = std::make_unique<World>();
    world->Players[2].Money = -7;
    world->Players[2].Energy = 12;
    world->Players[2].Research713 = 1;
    world->Players[2].Research734 = 1;
    for (const float type : {-5.0f, 0.0f, 999.0f, 2604.0f, 3000.0f, 3001.0f, 1e9f, -1e9f, 2500.4f, 1999.6f}) {
        AddTestUnit(*world, 2402, 5, 5, 2);
        world->Units.Current().Type = type;
    }
    for (const int32_t type : {INT32_MIN, -1, 3000, 3001, INT32_MAX, 1000, 1100, 1100})
        AddTestBuilding(*world, type, 5, 5, 2);
    AddTestBuilding(*world, 1100, 5, 5, 3);
    AiInventory inventory;
    inventory.Entries.fill(77);
    FillAiInventory(*world, 2, inventory);
    AiInventory expected;
    expected.Entries[0] = -7;
    expected.Entries[1] = 12;
    expected.Entries[713] = 1;
    expected.Entries[734] = 1;
    expected.Entries[1000] = 1;
    expected.Entries[1100] = 2;
    expected.Entries[2000] = 1;
    expected.Entries[2500] = 1;
    EXPECT_EQ(inventory.Entries, expected.Entries);
    EXPECT_EQ(inventory[-1], 0);
    EXPECT_EQ(inventory[kAiInventorySize], 0);
}

TEST(ComputerPrices, ScaleTheListPriceByTheDifficulty) {
    struct Case {
        int32_t list, difficulty, price;
    };
    const Case cases[] = {{1000, 1, 1333},
                          {1000, 2, 1000},
                          {1000, 3, 667},
                          {1500, 1, 2000},
                          {850, 3, 567},
                          {150, 1, 200},
                          {0, 1, 0},
                          {INT32_MAX, 1, INT32_MAX},
                          {INT32_MIN, 1, INT32_MIN},
                          {-300, 3, -200}};
    for (const Case& c : cases)
        EXPECT_EQ(ComputerPrice(c.list, c.difficulty), c.price) << c.list << " " << c.difficulty;
}

// Two idle tank factories and money for one tank: the first in list order gets it.
TEST_F(KiTick, UnitsGoToTheFirstIdleFactoriesWhileTheMoneyLasts) {
    Building(1240, 5, 10);
    Building(1240, 10, 10);
    int32_t money = 1000;
    OrderUnits(*world, tables, kKi, 2402, 1, 2, money);
    std::vector<std::string> queues;
    world->Buildings.ForEachConst([&](const BuildingRecord& b) { queues.push_back(b.Queue); });
    EXPECT_EQ(queues, (std::vector<std::string>{"2402   900", ""}));
    EXPECT_EQ(money, 100);
    // Two a factory when asked, while the money lasts; an unfinished factory gets none.
    Building(1240, 15, 10, false);
    for (bool ok = world->Buildings.First(); ok; ok = world->Buildings.Next())
        world->Buildings.Current().Queue.clear();
    money = 2700;
    OrderUnits(*world, tables, kKi, 2402, 2, 2, money);
    queues.clear();
    world->Buildings.ForEachConst([&](const BuildingRecord& b) { queues.push_back(b.Queue); });
    EXPECT_EQ(queues, (std::vector<std::string>{"2402   9002402   900", "2402   900", ""}));
    EXPECT_EQ(money, 0);
}

// A table that pays the computer for a unit cannot carry the money past the i32 range.
TEST_F(KiTick, MoneyStaysWithinItsRange) {
    Building(1210, 5, 10);
    game::Tables paying = tables;
    paying.ItemPrice[2101] = -1000;
    int32_t money = INT32_MAX - 10;
    OrderUnits(*world, paying, kKi, 2101, 1, 2, money);
    EXPECT_EQ(money, INT32_MAX);
}

}  // namespace
}  // namespace play
