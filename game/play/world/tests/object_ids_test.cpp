#include "game/play/world/object_ids.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/play/world/add_records.h"

namespace play {
namespace {

void Building(World& w, int32_t id, int32_t owner) {
    AddBuilding(w, id, 1100, 0, 0, owner, 100, 100, 1, 1, 5, 5, 0, 0, "", 0, 0, 0, 5, 5, 0, 0, 0);
}

void Unit(World& w, float id, int32_t owner) {
    AddUnit(w, id, 2101, 0, 0, 1, owner, 100, 100, 5.5f, 5.5f, 0, 0, 0, 10, 0, 100, -1, 5, 5, 0, 1, 5, 10, 0,
            10, 0, 10, 0, 0, 2, 5, 5, -1, "", 0, -100, -100, -100, -1);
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

}  // namespace
}  // namespace play
