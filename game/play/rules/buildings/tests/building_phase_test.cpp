// The phase's walk: the radar found anew, buildings coming into play, dying, and the steps a waiting
// building skips.
#include "game/play/rules/buildings/building_phase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/play/rules/buildings/tests/building_world.h"

namespace play {
namespace {

using testing::BuildingWorld;
using testing::kSpeederFactory;

class BuildingPhase : public ::testing::Test, public BuildingWorld {};

TEST_F(BuildingPhase, TheRadarIsAvailableWhileTheLocalPlayerHasAFinishedRadarCentreInPlay) {
    struct Case {
        const char* what;
        int32_t owner;
        float progress;
        int32_t lifeState;
        int32_t available;
    } const cases[] = {
        {"finished", 1, 10, 0, 1},          {"dying", 1, 10, 2, 1},
        {"under construction", 1, 9, 0, 0}, {"another player's", 2, 10, 0, 0},
        {"still waiting", 1, 10, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world->Buildings.Clear();
        world->RadarAvailable = 1;
        BuildingRecord& radar = Add(kRadarCentre, 10, 10, c.owner);
        radar.Progress = c.progress;
        radar.LifeState = c.lifeState;
        Frame();
        EXPECT_EQ(world->RadarAvailable, c.available);
    }
}

TEST_F(BuildingPhase, AWaitingBuildingComesIntoPlayOnceItsDelayHasPassed) {
    BuildingRecord& factory = Add(kSpeederFactory, 10, 10);
    factory.LifeState = -2;
    factory.Queue = "2201   600";
    UnitRecord& u = AddUnitAt(testing::kSpeeder, 11, 11);
    world->GameTime = 7200;
    Frame();
    EXPECT_EQ(factory.LifeState, -2);
    EXPECT_EQ(factory.CurrentItem, 0) << "no production while it waits";
    EXPECT_EQ(u.PushCount, 0) << "nor pushes";
    world->GameTime = 7201;
    Frame();
    EXPECT_EQ(factory.LifeState, 0);
    EXPECT_EQ(factory.CurrentItem, testing::kSpeeder);
    EXPECT_EQ(u.PushCount, 1);
}

TEST_F(BuildingPhase, ADyingBuildingCountsDownAndIsGoneAtTheEnd) {
    BuildingRecord& cell = Add(kSolarCell, 10, 10);
    cell.LifeState = 1;
    Add(kSolarCell, 20, 20, 1, 500020);
    Frame();
    EXPECT_EQ(cell.LifeState, 2);
    Frame();
    EXPECT_EQ(cell.LifeState, 3);
    Frame();
    ASSERT_EQ(world->Buildings.Count(), 1u);
    world->Buildings.First();
    EXPECT_EQ(world->Buildings.Current().Id, 500020);
}

// Save games bring any number: what is no number or out of range passes through the phase without harm.
TEST_F(BuildingPhase, NumbersFromASaveThatAreNoNumbersOrHugeDoNoHarm) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    BuildingRecord& tower = Add(testing::kRocketTower, 5, 5);
    tower.Progress = kNaN;
    BuildingRecord& works = Add(kRepairWorks, 20, 20);
    works.TileX = kInf;
    BuildingRecord& lost = Add(kRepairWorks, 30, 30);
    lost.TileY = kNaN;
    lost.LifeState = INT32_MAX;
    UnitRecord& u = AddUnitAt(testing::kSpeeder, 31, kNaN);
    u.Hp = -kInf;
    u.Id = kNaN;
    UnitRecord& far = AddUnitAt(testing::kSpeeder, kInf, 21);
    far.Hp = kNaN;
    for (int32_t i = 0; i < 3; ++i) Frame();
    ASSERT_EQ(world->Buildings.Count(), 2u) << "the building at the end of dying is gone";
    EXPECT_EQ(tower.Type, testing::kRocketTower) << "a tower never finished stays a building";
    EXPECT_EQ(u.Hp, -kInf);
    EXPECT_TRUE(std::isnan(far.Hp));
    EXPECT_EQ(far.PushCount, 0);
}

}  // namespace
}  // namespace play
