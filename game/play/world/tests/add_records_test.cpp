#include "game/play/world/add_records.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace play {
namespace {

class AddRecordsTest : public testing::Test {
  protected:
    std::unique_ptr<World> world = std::make_unique<World>();
};

TEST_F(AddRecordsTest, AFreshWorldIsEmptyAndZero) {
    EXPECT_TRUE(world->Units.Empty());
    EXPECT_TRUE(world->InfoMessages.Empty());
    for (const PlayerRecord& p : world->Players) {
        EXPECT_EQ(p.Money, 0);
        EXPECT_EQ(p.Threat, "");
    }
    for (int32_t v : world->ObstacleGrid.Cells) ASSERT_EQ(v, 0);
    for (int32_t v : world->PathState.Cells) ASSERT_EQ(v, 0);
    EXPECT_EQ(world->PathStrings.Text(10, 10), "");
    EXPECT_EQ(world->StatsHistory[6][10000].Money, 0);
    EXPECT_EQ(world->WindAngles[41], 0);
    EXPECT_EQ(world->PictureSizes.Get(2101).Width, 0);
}

TEST_F(AddRecordsTest, AddUnitStoresEveryFieldInRecordOrder) {
    world->PictureSizes.Set(2101, 50, 46);
    // Distinct values, so a field stored in its neighbour's place shows; the size given is not taken.
    AddUnit(*world, {.Id = 1,
                     .Type = 2101,
                     .Width = 3,
                     .Height = 4,
                     .Class = 5,
                     .Owner = 6,
                     .Hp = 7,
                     .MaxHp = 8,
                     .X = 9.25f,
                     .Y = 10.25f,
                     .PushCount = 11,
                     .Heading = 12,
                     .TurnVelocity = 13,
                     .TurnRate = 14,
                     .Speed = 15,
                     .MaxSpeed = 16,
                     .TargetId = 17,
                     .DestX = 18.25f,
                     .DestY = 19.25f,
                     .Selection = 20,
                     .Weapon = 21,
                     .Range = 22,
                     .ShotSpeed = 23,
                     .ReloadTimer = 24,
                     .ReloadTime = 25,
                     .CollectPower = 26,
                     .Damage = 27,
                     .RepairPower = 28,
                     .Cargo = 29,
                     .Stance = 30,
                     .WaypointX = 31.25f,
                     .WaypointY = 32.25f,
                     .PlayerOrder = 33,
                     .Path = "P",
                     .LifeState = 35,
                     .TrackX = 36,
                     .TrackY = 37,
                     .TrackHeading = 38,
                     .Group = 40});
    const UnitRecord& u = world->Units.Current();
    const std::vector<float> got = {u.Id,
                                    u.Type,
                                    float(u.Width),
                                    float(u.Height),
                                    float(u.Class),
                                    float(u.Owner),
                                    u.Hp,
                                    u.MaxHp,
                                    u.X,
                                    u.Y,
                                    float(u.PushCount),
                                    u.Heading,
                                    u.TurnVelocity,
                                    u.TurnRate,
                                    u.Speed,
                                    u.MaxSpeed,
                                    u.TargetId,
                                    u.DestX,
                                    u.DestY,
                                    u.Selection,
                                    float(u.Weapon),
                                    u.Range,
                                    u.ShotSpeed,
                                    u.ReloadTimer,
                                    u.ReloadTime,
                                    u.CollectPower,
                                    u.Damage,
                                    u.RepairPower,
                                    float(u.Cargo),
                                    float(u.Stance),
                                    u.WaypointX,
                                    u.WaypointY,
                                    float(u.PlayerOrder),
                                    float(u.LifeState),
                                    u.TrackX,
                                    u.TrackY,
                                    u.TrackHeading,
                                    float(u.TrackLaid),
                                    float(u.Group)};
    const std::vector<float> want = {1,  2101, 50, 46, 5,      6,      7,  8,  9.25f, 10.25f, 11, 12, 13,
                                     14, 15,   16, 17, 18.25f, 19.25f, 20, 21, 22,    23,     24, 25, 26,
                                     27, 28,   29, 30, 31.25f, 32.25f, 33, 35, 36,    37,     38, 0,  40};
    EXPECT_EQ(got, want);
    EXPECT_EQ(u.Path, "P");
}

TEST_F(AddRecordsTest, AddUnitPutsATowerAtItsCellCentre) {
    struct Case {
        float type;
        float offset;
    };
    for (const Case& c : {Case{1054, 0.5f}, Case{1052, 0.5f}, Case{1056, 0.5f}, Case{2101, 0}, Case{1050, 0},
                          Case{1060, 0}}) {
        AddUnit(*world, {.Id = 1,
                         .Type = c.type,
                         .Class = 4,
                         .Owner = 1,
                         .Hp = 100,
                         .MaxHp = 100,
                         .X = 10,
                         .Y = 12,
                         .TurnRate = 10,
                         .TargetId = -1,
                         .DestX = 10,
                         .DestY = 12,
                         .Weapon = 1,
                         .Range = 3,
                         .ShotSpeed = 20,
                         .ReloadTime = 50,
                         .Damage = 10,
                         .Stance = 1,
                         .WaypointX = 10,
                         .WaypointY = 12,
                         .PlayerOrder = -1,
                         .TrackX = -100,
                         .TrackY = -100,
                         .TrackHeading = -100,
                         .Group = -1});
        const UnitRecord& u = world->Units.Current();
        EXPECT_EQ(u.X, 10 + c.offset) << c.type;
        EXPECT_EQ(u.Y, 12 + c.offset) << c.type;
        EXPECT_EQ(u.DestX, 10 + c.offset) << c.type;
        EXPECT_EQ(u.DestY, 12 + c.offset) << c.type;
        EXPECT_EQ(u.WaypointX, 10) << c.type;
        EXPECT_EQ(u.WaypointY, 12) << c.type;
    }
}

TEST_F(AddRecordsTest, AddBuildingStoresEveryFieldWithItsPicturesSize) {
    world->PictureSizes.Set(1200, 192, 190);
    AddBuilding(*world, {.Id = 100010,
                         .Type = 1200,
                         .Width = 7,
                         .Height = 7,
                         .Owner = 2,
                         .Hp = 500,
                         .MaxHp = 600,
                         .Progress = 10,
                         .ProgressTotal = 20,
                         .TileX = 3,
                         .TileY = 4,
                         .Selection = 1,
                         .Queue = "2201   600",
                         .CurrentItem = 2201,
                         .ItemTimeLeft = 30,
                         .ItemTimeTotal = 40,
                         .Energy = -2,
                         .RallyX = 5.5f,
                         .RallyY = 6.5f,
                         .Stance = 3,
                         .LifeState = -1,
                         .SpriteVariant = 1});
    const BuildingRecord& b = world->Buildings.Current();
    const std::vector<float> got = {float(b.Id),
                                    float(b.Type),
                                    float(b.Width),
                                    float(b.Height),
                                    float(b.Owner),
                                    b.Hp,
                                    b.MaxHp,
                                    b.Progress,
                                    b.ProgressTotal,
                                    b.TileX,
                                    b.TileY,
                                    float(b.Selection),
                                    float(b.CurrentItem),
                                    b.ItemTimeLeft,
                                    b.ItemTimeTotal,
                                    float(b.Energy),
                                    b.RallyX,
                                    b.RallyY,
                                    float(b.Stance),
                                    float(b.LifeState),
                                    float(b.SpriteVariant)};
    const std::vector<float> want = {100010, 1200, 192, 190, 2,  500,  600,  10, 20, 3, 4,
                                     1,      2201, 30,  40,  -2, 5.5f, 6.5f, 3,  -1, 1};
    EXPECT_EQ(got, want);
    EXPECT_EQ(b.Queue, "2201   600");
}

TEST_F(AddRecordsTest, AddLinksAfterTheCurrentElementAndAppendsAfterAWalk) {
    for (int32_t k = 1; k <= 3; ++k) AddShot(*world, k, 3001, 16, 1, 0, 0, 0, 10, 5, 0, 12);
    for (bool ok = world->Shots.First(); ok; ok = world->Shots.Next()) {
    }
    AddShot(*world, 4, 3001, 16, 1, 0, 0, 0, 10, 5, 0, 12);
    world->Shots.First();
    AddShot(*world, 5, 3005, 14, 1, 0, 0, 0, 10, 5, 0, 12);  // a fragment right after its parent
    std::vector<int32_t> order;
    world->Shots.ForEachConst([&](const ShotRecord& s) { order.push_back(s.ShooterId); });
    EXPECT_EQ(order, (std::vector<int32_t>{1, 5, 2, 3, 4}));
    EXPECT_EQ(world->Shots.Current().ShooterId, 5);
}

TEST_F(AddRecordsTest, InfoMessagesStackBelowTheLastLineFrom200On) {
    auto lastY = [&] {
        float y = 0;
        world->InfoMessages.ForEachConst([&](const InfoMessageRecord& m) { y = m.Y; });
        return y;
    };
    AddInfoMessage(*world, "a");
    EXPECT_EQ(lastY(), 200);
    AddInfoMessage(*world, "b");
    EXPECT_EQ(lastY(), 220);
    // The new line goes to the end, wherever the current element stands.
    world->InfoMessages.First();
    AddInfoMessage(*world, "c");
    EXPECT_EQ(lastY(), 240);
    EXPECT_EQ(world->InfoMessages.Current().Text, "c");
    // Once the lines have scrolled up, a new one starts at 200 again.
    for (bool ok = world->InfoMessages.First(); ok; ok = world->InfoMessages.Next()) {
        world->InfoMessages.Current().Y -= 90;  // the last now at 150
    }
    AddInfoMessage(*world, "d");
    EXPECT_EQ(lastY(), 200);
    world->InfoMessages.Clear();
    AddInfoMessage(*world, "e");
    EXPECT_EQ(lastY(), 200);
}

TEST_F(AddRecordsTest, PictureNumbersOutsideTheTableReadEmpty) {
    world->PictureSizes.Set(-1, 5, 5);
    world->PictureSizes.Set(PictureSizeTable::kCount, 5, 5);
    world->PictureSizes.Set(9999, 8, 9);
    EXPECT_EQ(world->PictureSizes.Get(-1).Width, 0);
    EXPECT_EQ(world->PictureSizes.Get(PictureSizeTable::kCount).Height, 0);
    EXPECT_EQ(world->PictureSizes.Get(9999).Height, 9);
    AddBuilding(*world, {.Id = 1,
                         .Type = 123456,
                         .Owner = 1,
                         .Hp = 1,
                         .MaxHp = 1,
                         .Progress = 1,
                         .ProgressTotal = 1,
                         .TileX = 1,
                         .TileY = 1,
                         .RallyX = 1,
                         .RallyY = 1});
    EXPECT_EQ(world->Buildings.Current().Width, 0);
}

}  // namespace
}  // namespace play
