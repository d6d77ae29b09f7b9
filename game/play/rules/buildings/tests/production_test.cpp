// Production: queue entries, the time by energy, speed and laboratories, finished units and research, and
// queues, items and tables that maps and save games bring damaged.
#include "game/play/rules/buildings/production.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/play/rules/buildings/tests/building_world.h"
#include "game/play/world/research_fields.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

using testing::BuildingWorld;
using testing::kInfantryUnit;
using testing::kIonSpeeder;
using testing::kSpeeder;
using testing::kSpeederFactory;
using testing::MadeInPlay;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class Production : public ::testing::Test, public BuildingWorld {
  protected:
    // Frames until the world holds a unit, at most limit.
    int32_t FramesUntilAUnit(int32_t limit) {
        for (int32_t frame = 1; frame <= limit; ++frame) {
            Frame();
            if (!world->Units.Empty()) return frame;
        }
        return -1;
    }
};

TEST_F(Production, TheTimeFallsByTheGameSpeedAndFiveTimesSlowerWithoutEnergy) {
    struct Case {
        int32_t energy;
        float speed;
        int32_t frames;
    } const cases[] = {
        {1, 4, 150},
        {12, 4, 150},
        {1, 16, 38},
        {1, 1, 600},
        // 0.8 a frame: five times as many frames, and one more for what the float's steps leave over.
        {0, 4, 751},
        {-3, 4, 751}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "energy " << c.energy << " speed " << c.speed);
        world->Buildings.Clear();
        world->Units.Clear();
        settings.GameSpeed = c.speed;
        world->Players[1].Energy = c.energy;
        Add(kSpeederFactory, 10, 10).Queue = "2201   600";
        EXPECT_EQ(FramesUntilAUnit(1000), c.frames);
    }
}

TEST_F(Production, AFinishedUnitDrivesFromTheFootprintsCornerToTheRallyPoint) {
    world->Players[1].Energy = 5;
    BuildingRecord& factory = Add(kSpeederFactory, 10, 12);
    factory.Queue = "2201     0";
    factory.RallyX = 15.25f;
    factory.RallyY = 3.5f;
    factory.Stance = 3;
    Frame();
    ASSERT_EQ(world->Units.Count(), 1u);
    const UnitRecord& u = world->Units.Current();
    // Made at the centre of the bottom-right cell (11.5, 13.5), and pushed out along the diagonal at once:
    // 61 pixels of reach less 23 of distance.
    const float pushed = 38 * rt::CosDeg(45) / 32;
    EXPECT_NEAR(u.X, 11.5f + pushed, 1e-5);
    EXPECT_NEAR(u.Y, 13.5f + pushed, 1e-5);
    const UnitRecord expected = MadeInPlay({.Id = 10011,
                                            .Type = kSpeeder,
                                            .Width = 64,
                                            .Height = 64,
                                            .Class = 2,
                                            .Owner = 1,
                                            .Hp = 100,
                                            .MaxHp = 100,
                                            .X = u.X,
                                            .Y = u.Y,
                                            .PushCount = 1,
                                            .Heading = 180,
                                            .TurnRate = 10,
                                            .Speed = 2,
                                            .MaxSpeed = 100,
                                            .TargetId = 0,
                                            .DestX = 15.25f,
                                            .DestY = 3.5f,
                                            .Weapon = 1,
                                            .Range = 5,
                                            .ShotSpeed = 120,
                                            .ReloadTime = 33,
                                            .Damage = 3,
                                            .Stance = 3,
                                            .WaypointX = 15.25f,
                                            .WaypointY = 3.5f});
    EXPECT_EQ(u, expected);
    EXPECT_EQ(world->NextObjectId, 10011);
    EXPECT_EQ(factory.CurrentItem, 0);
    EXPECT_EQ(feedback.Numbers("speak"), std::vector<int32_t>{42});
}

TEST_F(Production, OnlyTheLocalPlayersUnitsAreAnnounced) {
    struct Case {
        int32_t owner;
        const char* queue;
        std::vector<int32_t> speech;
    } const cases[] = {{1, "2201     0", {42}}, {1, "2101     0", {41}}, {2, "2201     0", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        feedback.Events.clear();
        Add(kSpeederFactory, 10, 10, c.owner).Queue = c.queue;
        Frame();
        EXPECT_EQ(feedback.Numbers("speak"), c.speech);
        world->Buildings.Clear();
    }
    EXPECT_EQ(world->Units.Count(), 3u);
}

TEST_F(Production, TwoEntriesOfOneUnitFollowEachOtherAfterTheirFullTime) {
    world->Players[1].Energy = 1;
    BuildingRecord& factory = Add(kSpeederFactory, 10, 10);
    factory.Queue = "2201   6002201   600";
    for (int32_t i = 0; i < 150; ++i) Frame();
    EXPECT_EQ(world->Units.Count(), 1u) << "the first on the 150th frame";
    EXPECT_EQ(factory.Queue, "2201   600");
    Frame();
    EXPECT_EQ(factory.CurrentItem, kSpeeder) << "the second taken on the next frame";
    EXPECT_EQ(factory.ItemTimeTotal, 600);
    EXPECT_EQ(factory.ItemTimeLeft, 596);
    EXPECT_EQ(factory.Queue, "");
    for (int32_t i = 0; i < 148; ++i) Frame();
    EXPECT_EQ(world->Units.Count(), 1u);
    Frame();
    EXPECT_EQ(world->Units.Count(), 2u);
    EXPECT_EQ(factory.CurrentItem, 0);
    Frame();
    EXPECT_EQ(factory.ItemTimeLeft, 0) << "an empty queue leaves no time";
}

TEST_F(Production, TwoLaboratoriesResearchTogetherAtTwiceTheSpeedAndBothAreAnnounced) {
    world->Players[1].Energy = 1;
    settings.GameSpeed = 1;
    BuildingRecord& a = Add(kResearchLab, 4, 4);
    BuildingRecord& b = Add(kResearchLab, 8, 4);
    a.Queue = b.Queue = "0712  3000";
    RebuildPassabilityGrid(*world);
    ASSERT_EQ(world->Players[1].ResearchLabs, 2);
    for (int32_t i = 0; i < 1499; ++i) Frame();
    EXPECT_EQ(a.ItemTimeLeft, 2);
    EXPECT_EQ(world->Players[1].Research712, 0);
    Frame();
    EXPECT_EQ(world->Players[1].Research712, 1);
    EXPECT_EQ(a.CurrentItem, 0);
    EXPECT_EQ(b.CurrentItem, 0);
    EXPECT_EQ(feedback.Numbers("speak"), (std::vector<int32_t>{51, 51}));
}

TEST_F(Production, AFinishedResearchSetsItsFieldImprovesTheOwnersBuildingsAndIsAnnounced) {
    struct Case {
        int32_t item;
        int32_t improved;  // the type of building that shows it, 0 none
        int32_t variant;
        std::vector<int32_t> speech;
    } const cases[] = {
        {712, 0, 0, {51}},
        {722, 0, 0, {52}},
        {731, 0, 0, {53}},
        {732, kSolarCell, 2, {54}},
        {733, kWorkVehicleFactory, 1, {54}},
        {734, kIncinerator, 1, {54}},
        // Numbers of no research: nothing is set, only the family is heard.
        {719, 0, 0, {51}},
        {739, 0, 0, {54}},
        {750, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        world->Buildings.Clear();
        world->Players = {};
        feedback.Events.clear();
        for (int32_t type : {kSolarCell, kWorkVehicleFactory, kIncinerator}) {
            Add(type, 20, 20, 1);
            Add(type, 24, 20, 2);
        }
        BuildingRecord& lab = Add(kResearchLab, 4, 4);
        lab.CurrentItem = c.item;
        lab.ItemTimeTotal = 100;
        lab.ItemTimeLeft = -1;
        Frame();
        PlayerRecord expected{};
        if (int32_t* field = ResearchField(expected, c.item)) *field = 1;
        EXPECT_EQ(world->Players[1], expected);
        EXPECT_EQ(world->Players[2], PlayerRecord{});
        world->Buildings.ForEachConst([&](const BuildingRecord& b) {
            const bool shows = b.Owner == 1 && b.Type == c.improved;
            EXPECT_EQ(b.SpriteVariant, shows ? c.variant : 0) << b.Type << " of " << b.Owner;
        });
        EXPECT_EQ(feedback.Numbers("speak"), c.speech);
        EXPECT_EQ(lab.CurrentItem, 0);
    }
}

TEST_F(Production, AnIncineratorKeepsItsSmokeCounter) {
    BuildingRecord& plant = Add(kIncinerator, 10, 10);
    plant.ItemTimeLeft = 40;
    plant.Queue = "2201     0";
    Frame();
    EXPECT_EQ(plant.ItemTimeLeft, 40);
    EXPECT_EQ(plant.Queue, "2201     0");
    EXPECT_TRUE(world->Units.Empty());
}

TEST_F(Production, DamagedQueueEntriesArePassedOver) {
    struct Case {
        const char* queue;
        int32_t item;
        float total;
        const char* rest;
    } const cases[] = {
        {"2201   600", 2201, 600, ""},
        {" 712  3000 713  4000", 712, 3000, " 713  4000"},
        {"0712  3000", 712, 3000, ""},
        {"2201   6x02101   400", 2101, 400, ""},
        {"22O1   6002101   400", 2101, 400, ""},
        {"          2101   400", 2101, 400, ""},
        {"-201   6002101   400", 2101, 400, ""},
        {"0500   1002101   400", 2101, 400, ""},  // below the research numbers
        {"1000    202101   400", 2101, 400, ""},  // a wall: no item
        {"9999   1002101   400", 2101, 400, ""},  // beyond the item tables
        {"2201   -602101   400", 2101, 400, ""},
        {"2101   4002201", 2101, 400, "2201"},
        {"2201  ", 0, 0, ""},  // cut short: nothing is read past the end
        {"2201", 0, 0, ""},
        {"", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        world->Buildings.Clear();
        settings.GameSpeed = 0;  // the times stay as read
        BuildingRecord& factory = Add(kSpeederFactory, 10, 10);
        factory.Queue = c.queue;
        Frame();
        EXPECT_EQ(factory.CurrentItem, c.item);
        EXPECT_EQ(factory.ItemTimeTotal, c.total);
        EXPECT_EQ(factory.ItemTimeLeft, c.total);
        EXPECT_EQ(factory.Queue, c.rest);
    }
}

TEST_F(Production, AnItemInWorkThatIsNoItemOrHasNoNumberForATimeIsPassedOver) {
    struct Case {
        int32_t item;
        float left, total;
    } const cases[] = {{5000, 10, 10},   {-3, 10, 10},     {1000, 10, 10},   {500, 10, 10},
                       {2201, kNaN, 10}, {2201, kInf, 10}, {2201, 10, kNaN}, {712, -kInf, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.item << " " << c.left << " " << c.total);
        world->Buildings.Clear();
        world->Units.Clear();
        BuildingRecord& factory = Add(kSpeederFactory, 10, 10);
        factory.CurrentItem = c.item;
        factory.ItemTimeLeft = c.left;
        factory.ItemTimeTotal = c.total;
        factory.Queue = "2101   400";
        Frame();
        EXPECT_EQ(factory.CurrentItem, kInfantryUnit);
        EXPECT_EQ(factory.ItemTimeTotal, 400);
        EXPECT_TRUE(world->Units.Empty());
        EXPECT_EQ(world->Players[1].Research712, 0);
    }
}

TEST_F(Production, AnItemWithoutItsRowsFinishesWithoutAUnit) {
    struct Case {
        int32_t item;
        const char* why;
    } const cases[] = {{2301, "no row in the unit table"}, {kIonSpeeder, "its weapon has no row"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        world->Buildings.Clear();
        feedback.Events.clear();
        // A lookup just before would leave values behind to take.
        Add(kSpeederFactory, 4, 4).Queue = "2201     0";
        BuildingRecord& factory = Add(kSpeederFactory, 10, 10);
        factory.CurrentItem = c.item;
        factory.ItemTimeLeft = 0;
        const size_t before = world->Units.Count();
        const int32_t nextId = world->NextObjectId + 10;
        Frame();
        EXPECT_EQ(world->Units.Count(), before + 1) << "only the first factory's unit";
        EXPECT_EQ(world->NextObjectId, nextId);
        EXPECT_EQ(factory.CurrentItem, 0);
        EXPECT_EQ(feedback.Numbers("speak"), std::vector<int32_t>{42});
    }
}

TEST_F(Production, AProducedUnitTakesNoNumberThatAnObjectHolds) {
    // A stale counter from a save game: the next numbers are in use.
    world->NextObjectId = 10001;
    AddUnitAt(kSpeeder, 30.5f, 30.5f).Id = 10011;
    Add(kSolarCell, 30, 20, 1, 10021);
    Add(kSpeederFactory, 10, 10).Queue = "2201     0";
    Frame();
    ASSERT_EQ(world->Units.Count(), 2u);
    EXPECT_EQ(world->Units.Current().Id, 10031);
    EXPECT_EQ(world->NextObjectId, 10031);
}

}  // namespace
}  // namespace play
