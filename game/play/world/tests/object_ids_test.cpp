#include "game/play/world/object_ids.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "game/play/world/add_records.h"

namespace play {
namespace {

void Building(World& w, int32_t id, int32_t owner) {
    AddBuilding(w, {.Id = id,
                    .Type = 1100,
                    .Owner = owner,
                    .Hp = 100,
                    .MaxHp = 100,
                    .Progress = 1,
                    .ProgressTotal = 1,
                    .TileX = 5,
                    .TileY = 5,
                    .RallyX = 5,
                    .RallyY = 5});
}

void Unit(World& w, float id, int32_t owner) {
    AddUnit(w, {.Id = id,
                .Type = 2101,
                .Class = 1,
                .Owner = owner,
                .Hp = 100,
                .MaxHp = 100,
                .X = 5.5f,
                .Y = 5.5f,
                .TurnRate = 10,
                .MaxSpeed = 100,
                .TargetId = -1,
                .DestX = 5,
                .DestY = 5,
                .Weapon = 1,
                .Range = 5,
                .ShotSpeed = 10,
                .ReloadTime = 10,
                .Damage = 10,
                .Stance = 2,
                .WaypointX = 5,
                .WaypointY = 5,
                .PlayerOrder = -1,
                .TrackX = -100,
                .TrackY = -100,
                .TrackHeading = -100,
                .Group = -1});
}

TEST(NextObjectIdAfterLoad, KeepsThePlayersDigitAndTakesNoNumberInUse) {
    auto w = std::make_unique<World>();
    // Player 2's highest object came from the map (ending in 0); the next map object follows at + 10.
    Building(*w, 100010, 1);
    Building(*w, 100020, 2);
    Building(*w, 100030, 1);
    EXPECT_EQ(NextObjectIdAfterLoad(*w, 2), 100022);
    // Objects made in play end in the player's digit; units count by their rounded number.
    Unit(*w, 10042.0f, 2);
    Unit(*w, 100022.0f, 3);
    EXPECT_EQ(NextObjectIdAfterLoad(*w, 2), 100032);
    EXPECT_EQ(NextObjectIdAfterLoad(*w, 3), 100023);
    // A number in use is passed over.
    Building(*w, 100032, 1);
    EXPECT_EQ(NextObjectIdAfterLoad(*w, 2), 100042);
    // A player without objects starts above nothing.
    EXPECT_EQ(NextObjectIdAfterLoad(*w, 4), 4);
}

TEST(TakeObjectId, GivesNoNumberTwiceWhateverTheCounterSays) {
    struct Case {
        const char* what;
        int32_t counter;
        int32_t taken;
    } const cases[] = {
        {"the next number", 10001, 10011},
        {"numbers in use are passed over", 10011, 10041},  // 10021 by a building, 10031 by a unit rounded
        {"within a unit's exact numbers", kLastExactObjectId - 10, kLastExactObjectId},
        {"beyond them: the lowest of its digit", kLastExactObjectId - 6, 10},
        {"at the end of the range", INT32_MAX - 3, 4},
        {"below 1", -25, 5},
        {"at 0", -10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = std::make_unique<World>();
        Building(*w, 10021, 1);
        Unit(*w, 10030.6f, 2);
        w->NextObjectId = c.counter;
        EXPECT_EQ(TakeObjectId(*w), c.taken);
        EXPECT_EQ(w->NextObjectId, c.taken);
    }
}

}  // namespace
}  // namespace play
