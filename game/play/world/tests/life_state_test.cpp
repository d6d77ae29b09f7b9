#include "game/play/world/life_state.h"

#include <gtest/gtest.h>

#include <limits>

namespace play {
namespace {

TEST(LifeState, AWaitingObjectEntersPlayOnceGameTimeIsPastItsDelay) {
    struct Case {
        int32_t lifeState, gameTime, after;
    };
    const Case cases[] = {
        {-2, 7199, -2},
        {-2, 7200, -2},
        {-2, 7201, 0},
        {-1, 0, -1},
        {-1, 3601, 0},
        {0, 0, 0},
        {2, 99999, 2},  // in play and dying objects are left alone
        {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
         std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) {
        int32_t s = c.lifeState;
        bool inPlay = AppearWhenDue(s, c.gameTime);
        EXPECT_EQ(s, c.after) << c.lifeState << " at " << c.gameTime;
        EXPECT_EQ(inPlay, c.after >= 0) << c.lifeState << " at " << c.gameTime;
    }
}

TEST(LifeState, AKilledObjectIsGoneAtTheFourthStep) {
    int32_t s = kLifeKilled;
    int32_t steps = 0;
    while (!IsFinishedDying(s)) {
        AdvanceDying(s);
        ++steps;
    }
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(s, 4);
    for (int32_t untouched : {0, -3}) {
        int32_t v = untouched;
        AdvanceDying(v);
        EXPECT_EQ(v, untouched);
        EXPECT_FALSE(IsFinishedDying(v));
    }
    // A value beyond 4 from a damaged file is finished and does not run on.
    int32_t big = std::numeric_limits<int32_t>::max();
    AdvanceDying(big);
    EXPECT_EQ(big, std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(IsFinishedDying(big));
}

}  // namespace
}  // namespace play
