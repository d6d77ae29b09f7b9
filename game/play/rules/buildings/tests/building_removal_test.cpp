// The ends of buildings: wall pieces and buildings that have finished dying, and guard towers that become
// units when they are finished; what aimed at them lets go.
#include "game/play/rules/buildings/building_removal.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/play/rules/buildings/tests/building_world.h"
#include "game/play/rules/ground/wall_pieces.h"

namespace play {
namespace {

using testing::BuildingWorld;
using testing::kMissingTower;
using testing::kRocketTower;
using testing::MadeInPlay;

class BuildingRemoval : public ::testing::Test, public BuildingWorld {
  protected:
    std::vector<int32_t> BuildingTypes() const {
        std::vector<int32_t> types;
        world->Buildings.ForEachConst([&](const BuildingRecord& b) { types.push_back(b.Type); });
        return types;
    }
    UnitRecord& Hunter(float target) {
        UnitRecord& u = AddUnitAt(2001, 30.5f, 30.5f);
        u.TargetId = target;
        u.DestX = 5;
        u.Path = "ab";
        return u;
    }
};

TEST_F(BuildingRemoval, AWallPieceAtItsEndGoesSilentlyAndItsNeighboursJoinAnew) {
    for (float x : {5, 6, 7}) Add(kWallPiece, x, 5, 1, 100000 + static_cast<int32_t>(x));
    UpdateWallPieces(*world);
    ASSERT_EQ(BuildingTypes(), (std::vector<int32_t>{1001, 1005, 1004}));
    world->Buildings.First();
    world->Buildings.Next();
    world->Buildings.Current().LifeState = 3;
    RebuildPassabilityGrid(*world);
    UnitRecord& hunter = Hunter(100006);
    Frame();
    EXPECT_EQ(BuildingTypes(), (std::vector<int32_t>{1000, 1000}));
    EXPECT_EQ(world->ObstacleGrid(6, 5), 0);
    EXPECT_EQ(world->ObstacleGrid(7, 5), -1);
    EXPECT_TRUE(feedback.Events.empty());
    EXPECT_EQ(hunter.TargetId, -1);
    EXPECT_EQ(hunter.Path, "");
}

TEST_F(BuildingRemoval, TheLocalPlayerHearsOfALossOutOfSightOneTimeInTwo) {
    struct Case {
        const char* what;
        int32_t owner;
        float cameraX;
        int32_t draw;  // what the next Random(1) gives
        std::vector<int32_t> sounds;
    } const cases[] = {
        {"out of sight", 1, -3000, 1, {82}},
        {"out of sight, other draw", 1, -3000, 0, {}},
        {"in sight", 1, 0, 1, {}},
        {"another player's", 2, -3000, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world->Buildings.Clear();
        world->Units.Clear();
        feedback.Events.clear();
        Add(kSolarCell, 10, 10, c.owner, 200010).LifeState = 4;
        Add(kSolarCell, 20, 10, c.owner, 200020);
        RebuildPassabilityGrid(*world);
        UnitRecord& hunter = Hunter(200010);
        RuleContext context = rules();
        context.View.CameraX = c.cameraX;
        SeedNextDraw(1, c.draw);
        UpdateBuildings(*world, context, feedback);
        EXPECT_EQ(feedback.Numbers("sound"), c.sounds);
        EXPECT_EQ(BuildingTypes(), std::vector<int32_t>{kSolarCell});
        EXPECT_EQ(world->ObstacleGrid(11, 11), 0);
        EXPECT_EQ(world->ObstacleGrid(21, 11), -1);
        EXPECT_EQ(hunter.TargetId, -1) << "no unit aims at what is gone";
        EXPECT_EQ(hunter.DestX, hunter.X);
    }
}

TEST_F(BuildingRemoval, AFinishedTowerBecomesAUnitAtOnceEvenWhileItWaits) {
    settings.GameSpeed = 1;
    BuildingRecord& tower = Add(kRocketTower, 7, 9, 2, 300010);
    tower.LifeState = -3;
    tower.Stance = 2;
    UnitRecord& builder = Hunter(300010);
    RebuildPassabilityGrid(*world);
    Frame();
    EXPECT_TRUE(world->Buildings.Empty());
    ASSERT_EQ(world->Units.Count(), 2u);
    const UnitRecord& u = world->Units.Current();
    const UnitRecord expected = MadeInPlay({.Id = 10011,
                                            .Type = kRocketTower,
                                            .Width = 64,
                                            .Height = 64,
                                            .Class = 4,
                                            .Owner = 2,
                                            .Hp = 250,
                                            .MaxHp = 250,
                                            .X = 7.5f,
                                            .Y = 9.5f,
                                            .TurnRate = 10,
                                            .TargetId = -1,
                                            .DestX = 7.5f,
                                            .DestY = 9.5f,
                                            .Weapon = 4,
                                            .Range = 11,
                                            .ShotSpeed = 30,
                                            .ReloadTime = 200,
                                            .Damage = 32,
                                            .Stance = 1,
                                            .WaypointX = 7,
                                            .WaypointY = 9});
    EXPECT_EQ(u, expected);
    EXPECT_EQ(world->ObstacleGrid(7, 9), -1) << "the tower unit blocks its cell";
    EXPECT_EQ(builder.TargetId, -1) << "the building it worked on is gone";
}

TEST_F(BuildingRemoval, ATowerStaysABuildingWhileUnfinishedOrWithoutItsRow) {
    struct Case {
        int32_t type;
        float progress;
    } const cases[] = {{kRocketTower, 9}, {kMissingTower, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        world->Buildings.Clear();
        Add(c.type, 7, 9).Progress = c.progress;
        Frame();
        EXPECT_EQ(BuildingTypes(), std::vector<int32_t>{c.type});
        EXPECT_TRUE(world->Units.Empty());
    }
}

}  // namespace
}  // namespace play
